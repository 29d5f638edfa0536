"""pairlore-cli --batch spread by GNU parallel over four jobs, as the README shows it, against one
process on the same 100,000 varied lines: joined by the texts each answer gives back, every
answer must be the one the single process gave, each as many times. The line numbers differ
(each job counts its own part from 1), which is why the texts are the key.

parallel_join_test.py PAIRLORE_CLI PARALLEL MAKE_INPUT
"""

import collections
import csv
import json
import os
import subprocess
import sys
import tempfile

cli, parallel, make_input = sys.argv[1:4]
failures = []

with tempfile.TemporaryDirectory() as work:
    lines_file = os.path.join(work, "pairs.csv")
    subprocess.run([make_input, lines_file, "100000", "varied"], check=True)
    # Every seventh line with its dates quoted, as a spreadsheet may write them.
    with open(lines_file, "rb") as f:
        lines = f.read().split(b"\n")[:-1]
    for i in range(0, len(lines), 7):
        fields = lines[i].rstrip(b"\r").split(b",")
        if len(fields) == 2:
            lines[i] = b",".join(b'"' + f.replace(b'"', b'""') + b'"' for f in fields)
    with open(lines_file, "wb") as f:
        f.write(b"\n".join(lines) + b"\n")

    # parallel writes a citation notice and its settings under HOME: a home of its own.
    env = dict(os.environ, HOME=work)
    batch = [cli, "--batch", "--keep-going"]
    one = subprocess.run(batch, stdin=open(lines_file, "rb"), capture_output=True, check=False)
    runs = {
        "--pipe": [parallel, "--will-cite", "--pipe", "-k", "-j4", "--block", "256k"] + batch,
        "--pipepart": [parallel, "--will-cite", "--pipepart", "-a", lines_file, "-k", "-j4",
                       "--block", "256k"] + batch,
    }
    outputs = {}
    for name, command in runs.items():
        done = subprocess.run(command, stdin=open(lines_file, "rb"), capture_output=True,
                              env=env, check=False)
        if done.returncode != 0 or done.stderr:
            failures.append(f"{name}: status {done.returncode}, {done.stderr[:300]!r}")
        outputs[name] = done.stdout
    if one.returncode != 0:
        failures.append(f"one process: status {one.returncode}")


def by_texts(output):
    """Each answer without its line number, counted under the two texts it gives back (lines
    that are not two fields have none and are counted under their reason)."""
    answers = collections.defaultdict(collections.Counter)
    numbers = []
    for text in output.decode("utf-8").splitlines():
        answer = json.loads(text)
        numbers.append(answer.pop("line"))
        key = (answer.get("you"), answer.get("partner"), "you" in answer)
        answers[key][json.dumps(answer, sort_keys=True)] += 1
    return answers, numbers


expected, single_numbers = by_texts(one.stdout)
if single_numbers != list(range(1, len(lines) + 1)):
    failures.append("one process did not answer every line in order")
# The key is sound: the texts given back are the line's fields, as Python's own CSV reader
# has them, and the same texts always get the same answer.
for line, text in zip(lines, one.stdout.decode("utf-8").splitlines()):
    line = line.decode("ascii")
    line = line[:-1] if line.endswith("\r") else line
    fields = next(csv.reader([line], strict=True))
    answer = json.loads(text)
    if len(fields) == 2 and [answer.get("you"), answer.get("partner")] != fields:
        failures.append(f"{line!r} was given back as {text}")
        break
    if len(fields) != 2 and "you" in answer:
        failures.append(f"{line!r}, not two fields, was given back as {text}")
        break
for key, answers in expected.items():
    if key[2] and len(answers) != 1:
        failures.append(f"the texts {key} got different answers: {answers}")
for name, output in outputs.items():
    got, numbers = by_texts(output)
    if len(numbers) != len(lines):
        failures.append(f"{name}: {len(numbers)} answers to {len(lines)} lines")
    if numbers.count(1) < 2:
        failures.append(f"{name}: the input was not split over several jobs")
    for key in set(expected) | set(got):
        if got.get(key) != expected.get(key):
            failures.append(f"{name}: the answers for {key} differ: {got.get(key)} "
                            f"against {expected.get(key)}")
            break

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
if failures:
    sys.exit(1)
print(f"{len(lines)} lines: parallel's answers are the single process's, "
      f"{sum(len(v) for v in expected.values())} distinct texts")
