#!/usr/bin/env python3
"""The include check, run on a small tree with includes planted in it: it names exactly the
includes that run up or sideways, and passes the ones that run down."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_includes.py")

FILES = {
    "platform/windows_types.h": "",
    "platform/dialog.h": '#include "windows_types.h"\n',
    "resources/resource_ids.h": "",
    "reading/verdict.h": "",
    "io/atomic_file.h": "",
    "result/tdiasub.h": "",
    "entry/tdiaw.h": "",
    "tests/support/hand_worked.h": "",
    "group/group_index.h": "",
    "cli/text/json.h": "",
    "cli/batch/batch.h": "",
    "cli/group/group_run.h": "",
    "cli/picture/png_module.h": "",
}
# (file, its include, whether the include runs up or sideways)
CASES = [
    ("reading/verdict.cpp", '#include "../platform/windows_types.h"', True),
    ("reading/rank.cpp", '#include "reading/../resources/resource_ids.h"', True),
    ("reading/sign.cpp", '#include "platform/windows_types.h"', True),
    ("reading/names.cpp", '#include <platform/windows_types.h>', True),
    ("reading/other.cpp", '#include "verdict.h"', False),
    ("reading/own.cpp", '#include "reading/verdict.h"', False),
    ("reading/std.cpp", "#include <vector>", False),
    ("reading/save.cpp", '#include "io/atomic_file.h"', True),
    ("io/write_all.cpp", '#include "reading/verdict.h"', True),
    ("io/window.cpp", '#include "platform/dialog.h"', True),
    ("platform/file.cpp", '#include "io/atomic_file.h"', False),
    ("cli/output.cpp", '#include "io/atomic_file.h"', False),
    ("result/save.cpp", '#include "io/atomic_file.h"', False),
    ("entry/tdiaw.cpp", '#include "result/tdiasub.h"', True),
    ("entry/tdiaw2.cpp", '#include "reading/verdict.h"', False),
    ("result/paint.cpp", '  #  include "../entry/tdiaw.h"', True),
    ("cli/main.cpp", '#include "platform/dialog.h"', True),
    ("cli/picture/module/png_module.cpp", '#include "platform/dialog.h"', False),
    ("cli/picture/module/png_module.cpp", '#include "cli/picture/png_module.h"', False),
    ("cli/picture/module/module.h", '#include "result/tdiasub.h"', False),
    ("cli/picture/png_loader.cpp", '#include "platform/dialog.h"', True),
    ("cli/picture/loader.h", '#include "module/png_module.cpp"', True),
    ("cli/text/reading_json.cpp", '#include "cli/batch/batch.h"', True),
    ("cli/text/csv.cpp", '#include "json.h"', False),
    ("cli/batch/batch_stream.cpp", '#include "cli/text/json.h"', False),
    ("cli/batch/plain.cpp", '#include "../group/group_run.h"', True),
    ("cli/batch/group.cpp", '#include "group/group_index.h"', True),
    ("cli/group/group_output.cpp", '#include "group/group_index.h"', False),
    ("cli/group/people.cpp", '#include "cli/batch/batch.h"', True),
    ("cli/main2.cpp", '#include "cli/group/group_run.h"', False),
    ("group/group_pairs.cpp", '#include "reading/verdict.h"', False),
    ("group/group_cli.cpp", '#include "cli/text/json.h"', True),
    ("reading/partner_rank.cpp", '#include "group/group_index.h"', True),
    ("app/tcalc.cpp", '#include "../tests/support/hand_worked.h"', True),
    ("app/outside.cpp", '#include "../../elsewhere.h"', True),
    ("tests/app/flow_test.cpp", '#include "entry/tdiaw.h"', False),
    ("fuzz/fuzz_reading.cpp", '#include "../reading/verdict.h"', False),
    ("fuzz/pair_oracle.cpp", '#include "reading/verdict.h"', True),
    ("fuzz/batch_judge.h", '#include "../reading/verdict.h"', True),
    ("fuzz/sign_oracle.cpp", '#include "tests/support/hand_worked.h"', False),
    ("tests/support/printed_signs.h", '#include "reading/verdict.h"', True),
    ("tests/support/hand_worked.h", '#include "../../platform/dialog.h"', True),
    ("tests/support/printed_verdicts.h", "#include <array>", False),
]


def main():
    with tempfile.TemporaryDirectory() as root:
        for path, text in list(FILES.items()) + [(f, i + "\n") for f, i, _ in CASES]:
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        run = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    named = {line.split(":", 1)[0] for line in run.stdout.splitlines()[:-1]}
    expected = {f for f, _, faulty in CASES if faulty}
    failures = []
    if run.returncode != 1:
        failures.append(f"status {run.returncode}, not 1")
    failures += [f"not named: {f}" for f in sorted(expected - named)]
    failures += [f"named though it runs down: {f}" for f in sorted(named - expected)]
    if not run.stdout.rstrip().endswith(f"{len(expected)} includes across the layers"):
        failures.append("the last line does not count the faults")
    for failure in failures:
        print(failure)
    if failures:
        print(run.stdout)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
