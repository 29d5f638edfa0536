"""Every JSON object pairlore-cli prints, errors included, against docs/pairlore-cli.schema.json,
checked by a real validator (python3-jsonschema): each shape against its own definition and
against the schema as a whole, and a changed object must fail.

json_schema_test.py PAIRLORE_CLI SCHEMA
"""

import copy
import json
import subprocess
import sys

import jsonschema

cli, schema_path = sys.argv[1], sys.argv[2]
with open(schema_path, encoding="utf-8") as f:
    schema = json.load(f)
jsonschema.Draft202012Validator.check_schema(schema)
whole = jsonschema.Draft202012Validator(schema)
failures = []


def shape(name):
    return jsonschema.Draft202012Validator({"$ref": "#/$defs/" + name, "$defs": schema["$defs"]})


def run(args, stdin=""):
    done = subprocess.run([cli] + args, input=stdin.encode(), capture_output=True, check=False)
    return done.returncode, done.stdout.decode()


def check(obj, name, what):
    for validator, label in ((shape(name), name), (whole, "the schema")):
        errors = list(validator.iter_errors(obj))
        if errors:
            failures.append(f"{what}: not a valid {label}: {errors[0].message}")


def check_rejected(obj, name, what):
    if shape(name).is_valid(obj) or whole.is_valid(obj):
        failures.append(f"{what}: a changed object passed as {name}: {json.dumps(obj)}")


PAIRS = [
    ("05/21/94", "01/15/60"), ("04/02/58", "03/10/06"), ("10/26/49", "11/13/67"),
    ("11/20/27", "07/11/42"), ("10/10/56", "08/30/83"), ("01/20/98", "07/04/76"),
    ("1994-05-21", "1/1/1"),
]
WIDE = [("2000-02-29", "05/21/94"), ("12/31/2099", "2001-01-21")]
REJECTED = [
    ("", "01/15/60"), ("05/21/94", ""), ("02/29/93", "01/15/60"), ("05/21/94", "13/01/60"),
    ("x", "y"), ("0094-05-21", "1/1/1"), ("05/21/94", "1/1/1\t'"),
]

readings = {}
for years, pairs in (([], PAIRS), (["--years=1901-2099"], WIDE)):
    for own, partner in pairs:
        for explain, name in (([], "reading"), (["--explain"], "explained_reading")):
            status, out = run(["--json"] + years + explain + [own, partner])
            what = " ".join(["--json"] + years + explain + [own, partner])
            if status != 0 or out.count("\n") != 1:
                failures.append(f"{what}: status {status}, output {out!r}")
                continue
            readings[name] = json.loads(out)
            check(readings[name], name, what)

NAMES = [["--your-name", "Ann"], ["--partner-name", "Zoë Ó Briain"],
         ["--your-name", "  Ann  ", "--partner-name", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629"]]
for names in NAMES:
    for explain, name in (([], "named_reading"), (["--explain"], "named_explained_reading")):
        status, out = run(["--json"] + names + explain + ["05/21/94", "01/15/60"])
        what = " ".join(["--json"] + names + explain)
        if status != 0 or out.count("\n") != 1:
            failures.append(f"{what}: status {status}, output {out!r}")
            continue
        readings[name] = json.loads(out)
        check(readings[name], name.removeprefix("named_"), what)
        given = dict(zip(names[::2], names[1::2]))
        for option, member in (("--your-name", "your_name"), ("--partner-name", "partner_name")):
            if readings[name].get(member) != (given[option].strip() if option in given else None):
                failures.append(f"{what}: {member} is {readings[name].get(member)!r}")
        if list(readings[name])[:len(given)] != [m for o, m in (("--your-name", "your_name"), ("--partner-name", "partner_name")) if o in given]:
            failures.append(f"{what}: the names do not come first")

for years, beyond in (([], "05/21/2000"), (["--years=1901-2099"], "2100-01-01")):
    for own, partner in REJECTED + [(beyond, "1/1/1")]:
        for explain in ([], ["--explain"]):
            status, out = run(["--json"] + years + explain + [own, partner])
            what = " ".join(["--json"] + years + explain + [repr(own), repr(partner)])
            if status != 1:
                failures.append(f"{what}: status {status}")
            readings["error"] = json.loads(out)
            check(readings["error"], "error", what)

NOT_TWO_FIELDS = ["no comma here", "", "\r", " \t", "a;b", "a\tb", "a,b,c", '"a,b', '"a"x,b',
                  'a"b,c']
QUOTED = ['"05/21/94","01/15/60"', '"05/21/94""",x', "x," + "1" * 40, '"' + "2" * 41 + '",1/1/1',
          "\xff,\x01"]
lines = [",".join(p) for p in PAIRS + REJECTED] + NOT_TWO_FIELDS + QUOTED
for years in ([], ["--years=1901-2099"]):
    for explain in ([], ["--explain"]):
        for extra in ([], ["--header", "--keep-going"]):
            args = ["--batch"] + years + explain + extra
            status, out = run(args, "\n".join(lines) + "\n")
            printed = out.splitlines()
            expected = len(lines) - (1 if extra else 0)
            if len(printed) != expected or status != (0 if extra else 1):
                failures.append(f"{args}: status {status}, {len(printed)} answers to {len(lines)} lines")
            for line in printed:
                obj = json.loads(line)
                readings["batch_line"] = obj
                check(obj, "batch_line", f"{args} line {obj['line']}")

# A first line that reads like a header, without --header, and its hint.
for first in ("you,partner", "you;partner", "you,partner,notes"):
    status, out = run(["--batch"], first + "\n")
    obj = json.loads(out)
    if not obj["reason"].endswith("; did you mean --header?"):
        failures.append(f"--batch {first!r}: no hint in {obj['reason']!r}")
    check(obj, "batch_line", f"--batch {first!r}")

BEST_CHOICES = [[], ["--top", "4", "--born", "1980-1999"], ["--born", "1/1/1950-1950-01-01"]]
for years, dates in (([], ["05/21/94", "1901-01-01"]), (["--years=1901-2099"], ["2099-12-31"])):
    for date, choice in ((d, c) for d in dates for c in BEST_CHOICES):
        status, out = run(["--best", date, "--json"] + choice + years)
        what = " ".join(["--best", date, "--json"] + choice + years)
        if status != 0 or out.count("\n") != 1:
            failures.append(f"{what}: status {status}")
            continue
        readings["best_partners"] = json.loads(out)
        check(readings["best_partners"], "best_partners", what)
status, out = run(["--best", "02/30/94", "--json"])
check(json.loads(out), "error", "--best 02/30/94 --json")

group = ("name,birthdate\nAnn,05/21/94\n\"Smith, Bob\",1960-01-15\nCleo,04/02/58\nno comma\n"
         "Dan,02/29/93\nZo\u00eb,10/26/49\n")
for years in ([], ["--years=1901-2099"]):
    for mode, name in (([], "group_person"), (["--top", "1"], "group_person"),
                       (["--min-score", "-3"], "group_pair"), (["--summary"], "group_summary"),
                       (["--matrix"], "group_matrix")):
        args = ["--group", "--header", "--json"] + mode + years
        status, out = run(args, group)
        printed = [json.loads(line) for line in out.splitlines()]
        if status != 1 or len(printed) < 3:
            failures.append(f"{' '.join(args)}: status {status}, {len(printed)} objects")
            continue
        for obj in printed[:2]:
            readings["group_bad_line"] = obj
            check(obj, "group_bad_line", " ".join(args))
        for obj in printed[2:]:
            readings[name] = obj
            check(obj, name, " ".join(args))
    # --pairs: the pairs of the group's four people, then of five with one left out, the total.
    args = ["--group", "--header", "--json", "--pairs"] + years
    for extra, left_out in (("", []), ("Eve,07/04/76\n", ["group_left_out"])):
        status, out = run(args, group + extra)
        printed = [json.loads(line) for line in out.splitlines()]
        names = ["group_bad_line"] * 2 + ["group_pair"] * 2 + left_out + ["group_pairing_total"]
        if status != 1 or len(printed) != len(names):
            failures.append(f"{' '.join(args)}: status {status}, {len(printed)} objects")
        for obj, name in zip(printed, names):
            readings[name] = obj
            check(obj, name, " ".join(args))

# --pairs past the exact limit: the total with its upper bound, for an odd and an even count.
for count in (10001, 10002):
    people = "".join(f"P{i},{1 + i % 12}/{1 + i * 7 % 28}/{1901 + i * 13 % 99}\n"
                     for i in range(count))
    status, out = run(["--group", "--json", "--pairs"], people)
    printed = [json.loads(line) for line in out.splitlines()]
    if status != 0 or len(printed) != count // 2 + count % 2 + 1:
        failures.append(f"--pairs on {count} people: status {status}, {len(printed)} objects")
        continue
    readings["large_group_pairing_total"] = printed[-1]
    check(printed[-1], "group_pairing_total", f"--pairs on {count} people")
    if printed[-1].get("below_bound") != printed[-1].get("upper_bound", 0) - printed[-1]["total"]:
        failures.append(f"--pairs on {count} people: {printed[-1]}")

# The validator bites: each shape, changed in one member, is rejected.
changes = [
    ("reading", lambda o: o.pop("verdict_text")),
    ("reading", lambda o: o.update(score=4)),
    ("reading", lambda o: o.update(year_match="x")),
    ("reading", lambda o: o.update(extra=1)),
    ("named_reading", lambda o: o.update(your_name="")),
    ("named_reading", lambda o: o.update(partner_name=1)),
    ("named_explained_reading", lambda o: o.update(your_name="x" * 101)),
    ("explained_reading", lambda o: o.update(grade="e")),
    ("explained_reading", lambda o: o["person1"].update(western_sign_name="Ophiuchus")),
    ("explained_reading", lambda o: o["rank"].pop("years")),
    ("explained_reading", lambda o: o.pop("tally_change")),
    ("error", lambda o: o.pop("reason")),
    ("best_partners", lambda o: o.pop("runs")),
    ("best_partners", lambda o: o["runs"][0].update(first="1960-1-15")),
    ("best_partners", lambda o: o.update(partners=0)),
    ("best_partners", lambda o: o.pop("born")),
    ("best_partners", lambda o: o["signs"][0].update(value=13)),
    ("best_partners", lambda o: o["months"][0].pop("share")),
    ("group_person", lambda o: o["matches"][0].pop("score")),
    ("group_person", lambda o: o.pop("birthdate")),
    ("group_pair", lambda o: o["people"].pop()),
    ("group_pair", lambda o: o.update(score=-4)),
    ("group_summary", lambda o: o["scores"].pop()),
    ("group_matrix", lambda o: o["scores"][0].__setitem__(0, "x")),
    ("group_bad_line", lambda o: o.pop("line")),
    ("group_left_out", lambda o: o["left_out"].pop("name")),
    ("group_left_out", lambda o: o.update(left_out=[])),
    ("group_pairing_total", lambda o: o.pop("total")),
    ("group_pairing_total", lambda o: o.update(pairs=-1)),
    ("group_pairing_total", lambda o: o.update(upper_bound=o["total"])),
    ("large_group_pairing_total", lambda o: o.pop("below_bound")),
    ("large_group_pairing_total", lambda o: o.pop("upper_bound")),
    ("large_group_pairing_total", lambda o: o.update(below_bound=-1)),
    ("large_group_pairing_total", lambda o: o.pop("proved_best")),
    ("large_group_pairing_total", lambda o: o.update(proved_best=1)),
    ("error", lambda o: o.update(error="Something else")),
    ("batch_line", lambda o: o.pop("you")),
    ("batch_line", lambda o: o.update(partner=1)),
    ("batch_line", lambda o: o.update(you="x" * 40)),
]
for name, change in changes:
    changed = copy.deepcopy(readings[name])
    change(changed)
    check_rejected(changed, name.removeprefix("named_").removeprefix("large_"), name)

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
if failures:
    sys.exit(1)
print("every printed object matches docs/pairlore-cli.schema.json")
