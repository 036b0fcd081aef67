"""Checks the Debian package a build folder made, as a packager would: it is listed,
its control fields read, unpacked into a temporary root and both programs run from
there; then the build is installed under a temporary prefix (stripped, as make
install does) and uninstalled again, leaving nothing behind.

    check_package.py BUILD_FOLDER
"""

import gzip
import os
import re
import subprocess
import sys
import tempfile

PACKAGE = "handicapper"
PROGRAMS = ("handicap", "enrol")


def run(*command, **options):
    return subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True,
                          timeout=120, **options).stdout


def project_version(build):
    with open(os.path.join(build, "CMakeCache.txt")) as cache:
        for line in cache:
            if line.startswith("CMAKE_PROJECT_VERSION:"):
                return line.strip().split("=", 1)[1]
    raise AssertionError("no project version in the build folder's cache")


def expect_stripped(path):
    description = run("file", "-b", path)
    assert "ELF" in description and "not stripped" not in description, (path, description)


def expect_programs_run(bin_folder, version):
    """Each program answers --version from where it was put, writing nothing."""
    with tempfile.TemporaryDirectory() as directory:
        for program in PROGRAMS:
            result = subprocess.run([os.path.join(bin_folder, program), "--version"],
                                    cwd=directory, stdin=subprocess.DEVNULL,
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                    text=True, timeout=30)
            assert (result.returncode, result.stdout, result.stderr) == (
                0, "%s %s\n" % (program, version), ""), (program, result)
            print(result.stdout, end="")
        assert os.listdir(directory) == [], os.listdir(directory)


def expect_manual_pages(man_folder, version):
    for program in PROGRAMS:
        with gzip.open(os.path.join(man_folder, program + ".1.gz"), "rt") as page:
            text = page.read()
        assert ".Dt %s 1" % program.upper() in text, program
        assert version in text, "the manual page of %s has not the version" % program


def expect_documents(doc_folder):
    assert os.path.isfile(os.path.join(doc_folder, "README.md"))
    with open(os.path.join(doc_folder, "copyright")) as copyright:
        text = copyright.read()
    assert "Plusform Handicapper" in text and "All rights reserved" in text, text


def check_package(build, version):
    architecture = run("dpkg", "--print-architecture").strip()
    deb = os.path.join(build, "%s_%s_%s.deb" % (PACKAGE, version, architecture))
    listing = run("dpkg-deb", "-c", deb)
    print(listing, end="")
    paths = {line.split()[-1] for line in listing.splitlines()}
    expected = {"./usr/bin/handicap", "./usr/bin/enrol",
                "./usr/share/man/man1/handicap.1.gz", "./usr/share/man/man1/enrol.1.gz",
                "./usr/share/doc/%s/README.md" % PACKAGE,
                "./usr/share/doc/%s/copyright" % PACKAGE}
    assert expected <= paths, "missing from the package: %s" % (expected - paths)
    files = {path for path in paths if not path.endswith("/")}
    assert files == expected, "unexpected in the package: %s" % (files - expected)

    fields = run("dpkg-deb", "-f", deb, "Package", "Version", "Architecture", "Depends")
    print(fields, end="")
    assert "Package: %s\n" % PACKAGE in fields, fields
    assert "Version: %s\n" % version in fields, fields
    # dpkg-shlibdeps found the C library, the curses and the CSV reader the programs link.
    depends = re.search(r"^Depends: (.*)$", fields, re.M)
    assert depends and "libc6" in depends.group(1), fields
    assert re.search(r"libncursesw\d|libtinfo\d", depends.group(1)), fields
    assert re.search(r"libcsv\d", depends.group(1)), fields

    with tempfile.TemporaryDirectory() as root:
        run("dpkg", "-x", deb, root)
        for program in PROGRAMS:
            expect_stripped(os.path.join(root, "usr/bin", program))
        expect_programs_run(os.path.join(root, "usr/bin"), version)
        expect_manual_pages(os.path.join(root, "usr/share/man/man1"), version)
        expect_documents(os.path.join(root, "usr/share/doc", PACKAGE))


def check_install_and_uninstall(build, version):
    with tempfile.TemporaryDirectory() as prefix:
        run("cmake", "--install", build, "--strip", "--prefix", prefix)
        for program in PROGRAMS:
            expect_stripped(os.path.join(prefix, "bin", program))
        expect_programs_run(os.path.join(prefix, "bin"), version)
        expect_manual_pages(os.path.join(prefix, "share/man/man1"), version)
        expect_documents(os.path.join(prefix, "share/doc", PACKAGE))

        run("cmake", "-P", os.path.join(build, "uninstall.cmake"))
        left = [os.path.join(folder, name) for folder, _, names in os.walk(prefix)
                for name in names]
        assert left == [], "left after uninstalling: %s" % left
        assert not os.path.exists(os.path.join(prefix, "share/doc", PACKAGE))


def main():
    build = sys.argv[1]
    version = project_version(build)
    check_package(build, version)
    check_install_and_uninstall(build, version)
    print("the package and the install of %s %s are as they should be" % (PACKAGE, version))


main()
