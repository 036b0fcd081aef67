#include "order_form_keys.h"

#include <filesystem>

#include "enrol/enrol_program.h"
#include "enrol/order_prompts.h"
#include "form_watch.h"

namespace {

using form_watch::Area;

// The prompts are centred in the left part, the fee total stands in its picture.
const Area ORDER_PROMPTS{enrol::PROMPT_ROW_1, 1, enrol::PROMPT_ROW_2, 43};
const Area ORDER_FEE_TOTAL{enrol::FEE_TOTAL_ROW, enrol::FEE_TOTAL_COLUMN, enrol::FEE_TOTAL_ROW, enrol::FEE_TOTAL_COLUMN + 6};

}  // namespace

void fuzzOrderForm(const std::uint8_t* keys, std::size_t count) {
  platform::HeadlessPlatform host{std::filesystem::temp_directory_path()};
  enrol::EnrolProgram program{host.platform};
  form_watch::scriptKeys(host.keyboard, keys, count);
  form_watch::FormWatch(host, program.engine, program.orderForm,
                        {form_watch::MESSAGE_LINE, ORDER_PROMPTS, ORDER_FEE_TOTAL})
      .run(count);
}
