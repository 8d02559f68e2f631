#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program's machine-readable outputs with readers no one here wrote.

Every JSON output is validated against its schema in docs/schema with jsonschema; every CSV is
read back with the csv module and compared with the JSON of the same run value by value; the
almanac's iCalendar file is parsed with icalendar and each event checked against the JSON.

usage: check_outputs.py QUORVA_BINARY SCHEMA_DIR
"""

import csv
import datetime
import io
import json
import os
import pathlib
import subprocess
import sys
import tempfile

import icalendar
import jsonschema

FAILURES = []


def fail(message):
    FAILURES.append(message)
    print("FAIL: " + message, file=sys.stderr)


class Quorva:
    def __init__(self, binary, config):
        self.binary = binary
        self.env = dict(os.environ, XDG_CONFIG_HOME=config)

    def run(self, *args):
        done = subprocess.run([self.binary, *args], env=self.env, capture_output=True, check=False)
        if done.returncode != 0:
            fail(f"{' '.join(args)}: status {done.returncode}: {done.stderr.decode(errors='replace')}")
        return done.stdout.decode("utf-8")


def validators(schema_dir):
    schemas = {}
    for path in pathlib.Path(schema_dir).glob("*.schema.json"):
        schema = json.loads(path.read_text(encoding="utf-8"))
        jsonschema.Draft202012Validator.check_schema(schema)
        schemas[schema["$id"]] = schema
    made = {}
    for uri, schema in schemas.items():
        resolver = jsonschema.RefResolver(base_uri=uri, referrer=schema, store=schemas)
        name = uri.rsplit("/", 1)[1].split(".")[0]
        made[name] = jsonschema.Draft202012Validator(schema, resolver=resolver,
                                                     format_checker=jsonschema.FormatChecker())
    return made


def validate(validator_set, command, text, what):
    try:
        document = json.loads(text)
    except json.JSONDecodeError as error:
        fail(f"{what}: not JSON: {error}")
        return None
    errors = sorted(validator_set[command].iter_errors(document), key=lambda e: list(e.path))
    for error in errors[:5]:
        fail(f"{what}: {'/'.join(map(str, error.path))}: {error.message}")
    if document.get("command") != command:
        fail(f"{what}: command {document.get('command')!r}")
    return document


def csv_rows(text, what):
    if text and not text.endswith("\r\n"):
        fail(f"{what}: records do not end with CR LF")
    rows = list(csv.reader(io.StringIO(text, newline=""), strict=True))
    if not rows:
        fail(f"{what}: no header")
        return [], []
    return rows[0], rows[1:]


def same_number(cell, value, what):
    if value is None:
        if cell != "":
            fail(f"{what}: CSV {cell!r} where JSON has null")
        return
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        fail(f"{what}: JSON {value!r} is no number")
        return
    if cell == "" or float(cell) != float(value):
        fail(f"{what}: CSV {cell!r} against JSON {value!r}")


TABLE_COLUMNS = [("local_clock_hhmm", "localClock"), ("local_time", "localTime"), ("ut_clock_hhmm", "utClock"),
                 ("utc_time", "utcTime"), ("sun_azimuth_deg", "sunAzimuth"), ("sun_elevation_deg", "sunElevation"),
                 ("moon_azimuth_deg", "moonAzimuth"), ("moon_elevation_deg", "moonElevation"),
                 ("moon_right_ascension_deg", "moonRightAscension"), ("moon_declination_deg", "moonDeclination"),
                 ("phase_angle_deg", "phaseAngle"), ("eclipse_code", "eclipseCode"), ("tilt_angle_deg", "tiltAngle")]


def clock_of_hhmm(number):
    """The "HH:MM" of the day of an hhmm clock as the text table writes it: -400 is 20:00."""
    hours = int(number / 100)
    minutes = round(60 * hours + (number - 100 * hours)) % 1440
    return f"{minutes // 60:02d}:{minutes % 60:02d}"


def clock_of_time(stamp):
    """The "HH:MM" of an ISO time, to the nearest minute within its day."""
    minutes = int(stamp.hour * 60 + stamp.minute + stamp.second / 60 + 0.5) % 1440
    return f"{minutes // 60:02d}:{minutes % 60:02d}"


def check_table(quorva, validator_set, args):
    what = "table " + " ".join(args)
    document = validate(validator_set, "table", quorva.run("table", *args, "--format", "json"), what)
    header, rows = csv_rows(quorva.run("table", *args, "--format", "csv"), what + " csv")
    if document is None:
        return
    if header != [c for c, _ in TABLE_COLUMNS]:
        fail(f"{what}: CSV header {header}")
    if len(rows) != len(document["rows"]):
        fail(f"{what}: {len(rows)} CSV rows, {len(document['rows'])} JSON rows")
    for row, record in zip(rows, document["rows"]):
        for (column, key), cell in zip(TABLE_COLUMNS, row):
            if key.endswith("Time") or key.endswith("Clock"):
                if cell != record[key]:
                    fail(f"{what}: {column} {cell!r} against {record[key]!r}")
            else:
                same_number(cell, record[key], f"{what}: {column}")
        local = datetime.datetime.fromisoformat(record["localTime"])
        utc = datetime.datetime.fromisoformat(record["utcTime"].replace("Z", "+00:00"))
        if local != utc:
            fail(f"{what}: local {record['localTime']} is not UTC {record['utcTime']}")
        if record["utClock"] != clock_of_time(utc) or record["localClock"] != clock_of_time(local):
            fail(f"{what}: clocks {record['localClock']} {record['utClock']} against {record['localTime']} "
                 f"{record['utcTime']}")
    # The text's Local and Global columns show the same clocks, as hhmm numbers.
    text_rows = [line.split() for line in quorva.run("table", *args).splitlines()[6:]]
    text_clocks = [(clock_of_hhmm(float(cells[0])), clock_of_hhmm(float(cells[1])))
                   for cells in text_rows if len(cells) >= 7 and cells[0].lstrip("-").isdigit()]
    if text_clocks != [(r["localClock"], r["utClock"]) for r in document["rows"]]:
        fail(f"{what}: localClock or utClock differs from the text's Local and Global columns")
    return document


def rounded_minute(time):
    """The hhmm a local ISO time rounds to ("19:28:39" is 1929; a precise time has its seconds)."""
    minutes = (int(time[11:13]) * 60 + int(time[14:16]) + (1 if int(time[17:19]) >= 30 else 0)) % 1440
    return f"{minutes // 60:02d}{minutes % 60:02d}"


def check_riseset(quorva, validator_set, args):
    what = "riseset " + " ".join(args)
    document = validate(validator_set, "riseset", quorva.run("riseset", *args, "--format", "json"), what)
    text = quorva.run("riseset", *args).splitlines()
    if document is None:
        return None
    for line, key in zip(text, ["moonrise", "moonset", "sunrise", "sunset"]):
        clock = line[12:16]
        event = document[key]
        if clock == "NONE":
            if event["time"] is not None:
                fail(f"{what}: {key} NONE in the text, {event['time']} in JSON")
        elif event["clock"] != clock[:2] + ":" + clock[2:] or rounded_minute(event["time"]) != clock:
            fail(f"{what}: {key} {clock} in the text, {event} in JSON")
    return document


ALMANAC_EVENTS = [("sunrise_time", "sunrise"), ("sunset_time", "sunset"), ("sun_transit_time", "sunTransit"),
                  ("civil_dawn_time", "civilDawn"), ("civil_dusk_time", "civilDusk"),
                  ("nautical_dawn_time", "nauticalDawn"), ("nautical_dusk_time", "nauticalDusk"),
                  ("astronomical_dawn_time", "astronomicalDawn"), ("astronomical_dusk_time", "astronomicalDusk"),
                  ("moonrise_time", "moonrise"), ("moonset_time", "moonset"), ("moon_transit_time", "moonTransit")]


def check_almanac(quorva, validator_set, args):
    what = "almanac " + " ".join(args)
    document = validate(validator_set, "almanac", quorva.run("almanac", *args, "--format", "json"), what)
    header, rows = csv_rows(quorva.run("almanac", *args, "--format", "csv"), what + " csv")
    calendar_text = quorva.run("almanac", *args, "--format", "ics")
    if document is None:
        return None
    expected = ["date", "utc_offset"] + [c for c, _ in ALMANAC_EVENTS] + [
        "sun_transit_altitude_deg", "moon_transit_altitude_deg", "sun_always", "moon_always",
        "moon_illumination_fraction", "moon_phase", "quarters", "eclipses", "golden_hour", "blue_hour",
        "daylight_s", "daylight_change_s", "equation_of_time_s", "seasons", "moon_distance_km",
        "moon_topocentric_distance_km", "moon_apparent_diameter_deg", "moon_age_d", "moon_libration_longitude_deg",
        "moon_libration_latitude_deg", "apsides", "supermoon"]
    if "--horizon" in args or "--eye-height" in args:
        at = expected.index("seasons") + 1
        expected[at:at] = ["visible_sunrise_time", "visible_sunset_time", "visible_moonrise_time",
                           "visible_moonset_time", "visible_golden_hour", "visible_blue_hour"]
    if header != expected:
        fail(f"{what}: CSV header {header}")
    if len(rows) != len(document["days"]):
        fail(f"{what}: {len(rows)} CSV rows, {len(document['days'])} days")
    for row, day in zip(rows, document["days"]):
        cells = dict(zip(header, row))
        if cells["date"] != day["date"] or cells["utc_offset"] != day["utcOffset"]:
            fail(f"{what}: {cells['date']} {cells['utc_offset']} against {day['date']} {day['utcOffset']}")
        for column, key in ALMANAC_EVENTS:
            times = [e["time"] for e in day["events"][key]]
            if cells[column].split() != times:
                fail(f"{what}: {day['date']} {column} {cells[column]!r} against {times}")
        # The transit's altitude is the first transit's; a day without one has null, never a number.
        for key, events in [("sunTransitAltitude", "sunTransit"), ("moonTransitAltitude", "moonTransit")]:
            transits = day["events"][events]
            if day[key] != (transits[0]["altitude"] if transits else None):
                fail(f"{what}: {day['date']} {key} {day[key]!r} with {len(transits)} transits")
        same_number(cells["sun_transit_altitude_deg"], day["sunTransitAltitude"], what + " sun transit")
        same_number(cells["moon_transit_altitude_deg"], day["moonTransitAltitude"], what + " moon transit")
        same_number(cells["moon_illumination_fraction"], day["moonIllumination"], what + " illumination")
        for column, key in [("moon_distance_km", "distanceKm"), ("moon_topocentric_distance_km", "topocentricDistanceKm"),
                            ("moon_apparent_diameter_deg", "apparentDiameter"), ("moon_age_d", "ageDays"),
                            ("moon_libration_longitude_deg", "librationLongitude"),
                            ("moon_libration_latitude_deg", "librationLatitude")]:
            same_number(cells[column], day["moon"][key], what + " " + column)
        apsides = "; ".join(a["kind"] + " " + a["time"] + " " + str(a["distanceKm"]) for a in day["moon"]["apsides"])
        if cells["apsides"] != apsides or cells["supermoon"] != ("true" if day["moon"]["supermoon"] else "false"):
            fail(f"{what}: apsides {cells['apsides']!r} {cells['supermoon']!r} against {day['moon']}")
        for column, key in [("sun_always", "sunAlways"), ("moon_always", "moonAlways")]:
            if cells[column] != (day[key] or ""):
                fail(f"{what}: {column} {cells[column]!r} against {day[key]!r}")
        if cells["moon_phase"] != day["moonPhase"]:
            fail(f"{what}: moon_phase {cells['moon_phase']!r}")
        quarters = "; ".join(q["phase"] + " " + q["time"] for q in day["quarters"])
        if cells["quarters"] != quarters:
            fail(f"{what}: quarters {cells['quarters']!r} against {quarters!r}")
        eclipses = "; ".join(e["body"] + " " + e["kind"] + " " + e["greatest"] for e in day["eclipses"])
        if cells["eclipses"] != eclipses:
            fail(f"{what}: eclipses {cells['eclipses']!r} against {eclipses!r}")
        windows = [("golden_hour", day["goldenHour"]), ("blue_hour", day["blueHour"])]
        if day["visible"] is not None:
            windows += [("visible_golden_hour", day["visible"]["goldenHour"]),
                        ("visible_blue_hour", day["visible"]["blueHour"])]
        for column, listed in windows:
            text = " ".join((w["start"] or "..") + "/" + (w["end"] or "..") for w in listed)
            if cells[column] != text:
                fail(f"{what}: {column} {cells[column]!r} against {text!r}")
        for column, key in [("daylight_s", "daylightSeconds"), ("daylight_change_s", "daylightChangeSeconds"),
                            ("equation_of_time_s", "equationOfTimeSeconds")]:
            same_number(cells[column], day[key], what + " " + column)
    check_calendar(calendar_text, document, what)
    return document


def check_seasons(quorva, validator_set, args):
    what = "seasons " + " ".join(args)
    document = validate(validator_set, "seasons", quorva.run("seasons", *args, "--format", "json"), what)
    header, rows = csv_rows(quorva.run("seasons", *args, "--format", "csv"), what + " csv")
    calendar = icalendar.Calendar.from_ical(quorva.run("seasons", *args, "--format", "ics"))
    if document is None:
        return
    if header != ["year", "season", "time", "utc"]:
        fail(f"{what}: CSV header {header}")
    events = list(calendar.walk("VEVENT"))
    if not (len(rows) == len(events) == len(document["seasons"])):
        fail(f"{what}: {len(rows)} CSV rows, {len(events)} events, {len(document['seasons'])} in the JSON")
    for row, event, season in zip(rows, events, document["seasons"]):
        if row != [str(season["year"]), season["season"], season["time"], season["utc"]]:
            fail(f"{what}: CSV row {row} against {season}")
        local = datetime.datetime.fromisoformat(season["time"])
        if abs((event.decoded("DTSTART") - local).total_seconds()) > 1:
            fail(f"{what}: {season['season']} at {event.decoded('DTSTART')}, the JSON says {season['time']}")


TRACK_COLUMNS = {"sun": [("sun_azimuth_deg", "azimuth"), ("sun_elevation_deg", "elevation")],
                 "moon": [("moon_azimuth_deg", "azimuth"), ("moon_elevation_deg", "elevation"),
                          ("moon_illuminated_fraction", "illuminatedFraction")]}


def check_track(quorva, validator_set, args, bodies=("sun", "moon")):
    """Every line of the JSON stream against the schema (the header, then one per instant), the
    header's count against the lines, and the CSV of the same run value by value."""
    what = "track " + " ".join(args)
    lines = quorva.run("track", *args, "--format", "json").splitlines()
    documents = []
    for number, line in enumerate(lines, 1):
        try:
            document = json.loads(line)
        except json.JSONDecodeError as error:
            fail(f"{what}: line {number} is not JSON: {error}")
            return None
        for error in sorted(validator_set["track"].iter_errors(document), key=lambda e: list(e.path))[:5]:
            fail(f"{what}: line {number}: {'/'.join(map(str, error.path))}: {error.message}")
        documents.append(document)
    if not documents or documents[0].get("command") != "track":
        fail(f"{what}: the first line is not the header")
        return None
    header, instants = documents[0], documents[1:]
    if header.get("count") != len(instants) or any("command" in d or set(d) != {"utc", *bodies} for d in instants):
        fail(f"{what}: count {header.get('count')}, {len(instants)} instants, bodies {bodies}")
    csv_header, rows = csv_rows(quorva.run("track", *args, "--format", "csv"), what + " csv")
    columns = [column for body in bodies for column in TRACK_COLUMNS[body]]
    if csv_header != ["utc"] + [name for name, _ in columns]:
        fail(f"{what}: CSV header {csv_header}")
    if len(rows) != len(instants):
        fail(f"{what}: {len(rows)} CSV rows, {len(instants)} JSON lines")
    for row, instant in zip(rows, instants):
        if row[0] != instant["utc"]:
            fail(f"{what}: CSV time {row[0]} against {instant['utc']}")
        cells = iter(row[1:])
        for body in bodies:
            for name, key in TRACK_COLUMNS[body]:
                same_number(next(cells, ""), instant[body][key], f"{what}: {instant['utc']} {name}")
    return instants


def check_calendar_windows(events, document, what):
    """The golden and blue hours, official and over the observer's horizon: intervals whose ends are
    the JSON's, a window past midnight one event."""
    for title, key, visible in [("Golden hour", "goldenHour", False), ("Blue hour", "blueHour", False),
                                ("Visible golden hour", "goldenHour", True), ("Visible blue hour", "blueHour", True)]:
        mine = [e for e in events if str(e.get("SUMMARY")).startswith(title)]
        if visible:
            # A window seen whole is the official one's event, not repeated.
            official = [e for e in events if str(e.get("SUMMARY")).startswith(title[len("Visible "):].capitalize())]
            for event in mine:
                if any(event.decoded("DTSTART") == o.decoded("DTSTART") and event.decoded("DTEND") == o.decoded("DTEND")
                       for o in official):
                    fail(f"{what}: {title} repeats the official window at {event.decoded('DTSTART')}")
            mine += official
        starts = [e.decoded("DTSTART") for e in mine]
        ends = [e.decoded("DTEND") for e in mine]
        for start, end in zip(starts, ends):
            if not end > start:
                fail(f"{what}: {title} from {start} to {end}")
        for day in document["days"]:
            if visible and day["visible"] is None:
                continue
            for window in (day["visible"] if visible else day)[key]:
                for side, found in [("start", starts), ("end", ends)]:
                    if window[side] is None:
                        continue
                    instant = datetime.datetime.fromisoformat(window[side])
                    if not any(abs((f - instant).total_seconds()) <= 1 for f in found):
                        fail(f"{what}: {title} {side} {window[side]} not in the calendar")


def check_calendar_lines(text, what):
    """Content lines as RFC 5545 folds them: CR LF, at most 75 octets with a continuation's blank."""
    if not text.endswith("\r\n") or "\n" in text.replace("\r\n", ""):
        fail(f"{what}: iCalendar lines do not all end with CR LF")
    for line in text.split("\r\n"):
        if len(line.encode("utf-8")) > 75:
            fail(f"{what}: iCalendar line longer than 75 octets: {line!r}")


def check_calendar(text, document, what):
    check_calendar_lines(text, what)
    calendar = icalendar.Calendar.from_ical(text)
    if str(calendar.get("VERSION")) != "2.0" or not calendar.get("PRODID"):
        fail(f"{what}: VERSION or PRODID missing")
    place = document["observer"]["place"]
    expected = []
    for day in document["days"]:
        for key, title in [("sunrise", "Sunrise"), ("sunset", "Sunset"), ("moonrise", "Moonrise"),
                           ("moonset", "Moonset")]:
            expected += [(title, e["time"]) for e in day["events"][key]]
        expected += [(q["phase"], q["time"]) for q in day["quarters"]]
        expected += [(e["season"][0].upper() + e["season"][1:], e["time"]) for e in day["seasons"]]
        if day["visible"] is not None:
            for key, title in [("sunrise", "Visible sunrise"), ("sunset", "Visible sunset"),
                               ("moonrise", "Visible moonrise"), ("moonset", "Visible moonset")]:
                expected += [(title, e["time"]) for e in day["visible"][key]]
    every = list(calendar.walk("VEVENT"))
    # Every event has its end: a window's after its start, an instant's at it.
    if any("DTEND" not in e for e in every):
        fail(f"{what}: an event without DTEND")
        return set()
    check_calendar_windows([e for e in every if e.decoded("DTEND") > e.decoded("DTSTART")], document, what)
    events = [e for e in every if e.decoded("DTEND") == e.decoded("DTSTART")]
    if len(events) != len(expected):
        fail(f"{what}: {len(events)} events, {len(expected)} in the JSON")
    uids = set()
    for event, (title, time) in zip(events, expected):
        start = event.decoded("DTSTART")
        if start.tzinfo is None or start.utcoffset() != datetime.timedelta(0):
            fail(f"{what}: DTSTART {start} is not UTC")
        if abs((start - datetime.datetime.fromisoformat(time)).total_seconds()) > 1:
            fail(f"{what}: {title} at {start}, the JSON says {time}")
        summary = str(event.get("SUMMARY"))
        wanted = title + (" in " + place["name"] if place else "")
        if summary != wanted:
            fail(f"{what}: SUMMARY {summary!r}, expected {wanted!r}")
        if not event.get("DTSTAMP"):
            fail(f"{what}: no DTSTAMP")
        uids.add(str(event.get("UID")))
    if len(uids) != len(events):
        fail(f"{what}: UIDs are not unique")
    return uids


ECLIPSE_COLUMNS = [("number", ("number",)), ("date", ("date",)), ("body", ("body",)), ("kind", ("kind",)),
                   ("greatest_utc", ("greatest", "utc")), ("greatest_local", ("greatest", "local")),
                   ("gamma", ("gamma",)), ("central", ("central",)), ("latitude_deg", ("latitude",)),
                   ("longitude_deg", ("longitude",)), ("magnitude", ("magnitude",)),
                   ("umbral_magnitude", ("umbralMagnitude",)), ("penumbral_magnitude", ("penumbralMagnitude",)),
                   ("penumbral_duration_min", ("durations", "penumbralMinutes")),
                   ("umbral_duration_min", ("durations", "umbralMinutes")),
                   ("total_duration_min", ("durations", "totalMinutes")), ("here_kind", ("here", "kind")),
                   ("here_magnitude", ("here", "magnitude")), ("here_obscuration", ("here", "obscuration")),
                   ("here_moon_sun_ratio", ("here", "moonSunRatio")), ("here_visible", ("here", "visible"))]
ECLIPSE_CONTACTS = ["P1", "U1", "U2", "U3", "U4", "P4", "C1", "C2", "C3", "C4", "greatest"]


def member(document, path):
    for key in path:
        if not isinstance(document, dict) or key not in document:
            return None
        document = document[key]
    return document


def check_eclipses(quorva, validator_set, args):
    what = "eclipses " + " ".join(args)
    document = validate(validator_set, "eclipses", quorva.run("eclipses", *args, "--format", "json"), what)
    header, rows = csv_rows(quorva.run("eclipses", *args, "--format", "csv"), what + " csv")
    if document is None:
        return None
    expected = [c for c, _ in ECLIPSE_COLUMNS] + ["here_" + n.lower() + "_local" for n in ECLIPSE_CONTACTS] + [
        "here_rises_local", "here_sets_local"]
    if header != expected:
        fail(f"{what}: CSV header {header}")
    if len(rows) != len(document["eclipses"]):
        fail(f"{what}: {len(rows)} CSV rows, {len(document['eclipses'])} eclipses")
    for row, eclipse in zip(rows, document["eclipses"]):
        cells = dict(zip(header, row))
        label = f"{what}: eclipse {eclipse['number']}"
        for column, path in ECLIPSE_COLUMNS:
            value = member(eclipse, path)
            if isinstance(value, bool):
                if cells[column] != ("true" if value else "false"):
                    fail(f"{label}: {column} {cells[column]!r} against {value!r}")
            elif isinstance(value, (int, float)) or value is None:
                same_number(cells[column], value, f"{label}: {column}")
            elif cells[column] != value:
                fail(f"{label}: {column} {cells[column]!r} against {value!r}")
        contacts = {c["name"]: c["local"] for c in eclipse["here"]["contacts"]}
        for name in ECLIPSE_CONTACTS:
            if cells["here_" + name.lower() + "_local"] != contacts.get(name, ""):
                fail(f"{label}: contact {name} {cells['here_' + name.lower() + '_local']!r}")
        for column, event in [("here_rises_local", "rise"), ("here_sets_local", "set")]:
            times = [c["local"] for c in eclipse["here"]["horizon"] if c["event"] == event]
            if cells[column].split() != times:
                fail(f"{label}: {column} {cells[column]!r} against {times}")
        local = datetime.datetime.fromisoformat(eclipse["greatest"]["local"])
        utc = datetime.datetime.fromisoformat(eclipse["greatest"]["utc"].replace("Z", "+00:00"))
        if local != utc or eclipse["date"] != eclipse["greatest"]["local"][:10]:
            fail(f"{label}: greatest {eclipse['greatest']} on {eclipse['date']}")
    return document


def check_eclipse_calendar(quorva, args, place):
    """The visible eclipses as events within their contacts; returns the UIDs."""
    what = "eclipses ics " + " ".join(args)
    document = json.loads(quorva.run("eclipses", *args, "--format", "json"))
    text = quorva.run("eclipses", *args, "--format", "ics")
    check_calendar_lines(text, what)
    try:
        calendar = icalendar.Calendar.from_ical(text.encode("utf-8"))
    except ValueError as error:
        fail(f"{what}: not a calendar: {error}")
        return []
    events = list(calendar.walk("VEVENT"))
    visible = [e for e in document["eclipses"] if e["here"]["visible"]]
    if len(events) != len(visible):
        fail(f"{what}: {len(events)} events for {len(visible)} visible eclipses")
    uids = []
    for event, eclipse in zip(events, visible):
        uids.append(str(event["UID"]))
        contacts = eclipse["here"]["contacts"]
        first = datetime.datetime.fromisoformat(contacts[0]["utc"].replace("Z", "+00:00"))
        last = datetime.datetime.fromisoformat(contacts[-1]["utc"].replace("Z", "+00:00"))
        start, end = event["DTSTART"].dt, event["DTEND"].dt
        if not first <= start <= end <= last:
            fail(f"{what}: {eclipse['date']}: event {start}..{end} outside the contacts {first}..{last}")
        if place and not str(event["SUMMARY"]).endswith(" in " + place):
            fail(f"{what}: SUMMARY {event['SUMMARY']!r} does not name {place}")
    if len(set(uids)) != len(uids):
        fail(f"{what}: UIDs repeat: {uids}")
    return uids


def check_next(quorva, validator_set, args):
    """next EVENT as JSON and as a calendar: one event per occurrence, an instant of no duration."""
    what = "next " + " ".join(args)
    document = validate(validator_set, "next", quorva.run("next", *args, "--format", "json"), what)
    try:
        calendar = icalendar.Calendar.from_ical(quorva.run("next", *args, "--format", "ics").encode("utf-8"))
    except ValueError as error:
        fail(f"{what}: not a calendar: {error}")
        return None
    if document is None:
        return None
    events = list(calendar.walk("VEVENT"))
    if len(events) != len(document["occurrences"]):
        fail(f"{what}: {len(events)} events for {len(document['occurrences'])} occurrences")
    for event, occurrence in zip(events, document["occurrences"]):
        start, end = event["DTSTART"].dt, event["DTEND"].dt
        at = datetime.datetime.fromisoformat(occurrence["utc"].replace("Z", "+00:00"))
        if "start" in occurrence:
            first = datetime.datetime.fromisoformat(occurrence["start"]["utc"].replace("Z", "+00:00"))
            last = datetime.datetime.fromisoformat(occurrence["end"]["utc"].replace("Z", "+00:00"))
            if (start, end) != (first, last) or not first <= at <= last:
                fail(f"{what}: event {start}..{end} against {first}..{last} around {at}")
        elif not start == end == at:
            fail(f"{what}: an instant's event {start}..{end} against {at}")
    # With --alarm, each event has a display alarm that long before its start.
    alarmed = icalendar.Calendar.from_ical(quorva.run("next", *args, "--format", "ics", "--alarm", "-15").encode("utf-8"))
    for event in alarmed.walk("VEVENT"):
        alarms = event.walk("VALARM")
        if len(alarms) != 1 or alarms[0]["TRIGGER"].dt != datetime.timedelta(minutes=-15):
            fail(f"{what}: alarms {[str(a.get('TRIGGER')) for a in alarms]}")
    return document


def main():
    binary, schema_dir = sys.argv[1], sys.argv[2]
    validator_set = validators(schema_dir)
    with tempfile.TemporaryDirectory() as config:
        quorva = Quorva(binary, config)
        seed = ["--date", "1994-06-21"]
        check_table(quorva, validator_set, seed)
        check_table(quorva, validator_set, ["--date", "2024-03-10", "--place", "New York", "--model", "precise",
                                            "--start", "0", "--stop", "24", "--step", "30"])
        # East of Greenwich the Global column runs negative before the UT day begins; the JSON
        # gives the clock of the UT day before, whose date is in utcTime.
        sydney = check_table(quorva, validator_set, ["--date", "1994-06-21", "--place", "Sydney"])
        if sydney and sydney["rows"][0]["utClock"] != "20:00":
            fail(f"table at Sydney: utClock of 06:00 is {sydney['rows'][0]['utClock']}, the text shows -400")
        check_table(quorva, validator_set, ["--date", "2024-12-21", "--zone", "5.5", "--lat", "28.6139",
                                            "--lon", "77.209"])
        # The zone from the longitude: a UT clock that leaves the date on both sides.
        check_table(quorva, validator_set, ["--date", "1994-06-21", "--zone", "-25", "--lon", "170W",
                                            "--start", "0", "--stop", "24", "--yes"])

        # Local mean time: an offset with seconds leaves the UT clock a fraction the text rounds.
        check_table(quorva, validator_set, ["--date", "1850-06-21", "--place", "New York", "--model", "precise"])
        # The built-in model's 29 February of a century year is 1 March, and its times say so.
        leap = check_table(quorva, validator_set, ["--date", "1900-02-29", "--lat", "40N", "--lon", "74W",
                                                   "--zone", "-5"])
        if leap and not leap["rows"][0]["localTime"].startswith("1900-03-01T"):
            fail(f"table of 1900-02-29: local time {leap['rows'][0]['localTime']}")

        check_riseset(quorva, validator_set, seed)
        polar_day = check_riseset(quorva, validator_set, seed + ["--lat", "80N"])
        polar_night = check_riseset(quorva, validator_set, ["--date", "1994-12-21", "--lat", "80N"])
        if polar_day and (polar_day["sunrise"]["time"] is not None or not polar_day["sunAlwaysUp"]):
            fail("riseset at 80N in June: the Sun should not rise or set")
        if polar_night and (polar_night["sunrise"]["time"] is not None or not polar_night["sunNeverUp"]):
            fail("riseset at 80N in December: the Sun should stay down")
        check_riseset(quorva, validator_set, ["--date", "2024-03-10", "--place", "New York", "--model", "precise"])
        # The day the clocks go back: a moonset before the change keeps its summer offset.
        back = check_riseset(quorva, validator_set, ["--date", "2027-11-07", "--place", "New York", "--model", "precise"])
        if back and not (back["moonset"]["time"] or "").endswith("-04:00"):
            fail(f"riseset at New York on 2027-11-07: moonset {back['moonset']}")
        # A month of the Moon in both models: days without a moonrise or a moonset (null, not NONE).
        for model in ["builtin", "precise"]:
            missing = 0
            for day in range(1, 32):
                document = check_riseset(quorva, validator_set, ["--date", f"1994-07-{day:02d}", "--model", model])
                missing += bool(document) and (document["moonrise"]["time"] is None or
                                               document["moonset"]["time"] is None)
            if missing == 0:
                fail(f"riseset in July 1994 ({model}): no day without a moonrise or a moonset")

        check_almanac(quorva, validator_set, ["--place", "Sydney", "--days", "7"])
        # Compare with: astronomy-engine (npm) SearchHourAngle, the Moon on Dallas's meridian at
        # 2024-03-22 04:35 UTC and 2024-03-23 05:16 UTC (23:35 and 00:16 at -05:00), none on the 22nd.
        moonless = check_almanac(quorva, validator_set, ["--place", "Dallas", "--from", "2024-03-21", "--days", "3"])
        if moonless and [len(d["events"]["moonTransit"]) for d in moonless["days"]] != [1, 0, 1]:
            fail("almanac at Dallas, 21 to 23 March 2024: Moon transits " +
                 str([len(d["events"]["moonTransit"]) for d in moonless["days"]]))
        check_seasons(quorva, validator_set, ["--place", "Sydney", "--year", "2027", "--years", "2"])
        check_track(quorva, validator_set, ["--place", "Sydney", "--from", "2024-06-21", "--to", "2024-06-22",
                                            "--step", "10m"])
        # Instants with milliseconds, one body each; near the pole the Sun stays down all day.
        check_track(quorva, validator_set, ["--lat", "-89.99", "--lon", "0", "--zone", "0", "--from",
                                            "2024-06-21T12:00:00.5Z", "--to", "2024-06-21T12:00:05Z", "--step",
                                            "0.25s", "--body", "sun"], bodies=("sun",))
        check_track(quorva, validator_set, ["--place", "New York", "--from", "2024-03-10T01:00", "--to",
                                            "2024-03-10T04:00", "--step", "0.5h", "--body", "moon"], bodies=("moon",))
        year = validate(validator_set, "year", quorva.run("year", "--place", "Sydney", "--year", "2027", "--format",
                                                          "json"), "year --place Sydney")
        if year and len(year["days"]) != 365:
            fail(f"year at Sydney: {len(year['days'])} days")
        # The visible rise and set over a profile and from a height, beside the official ones.
        profile = os.path.join(config, "horizon.csv")
        with open(profile, "w", encoding="utf-8") as f:
            f.write("azimuth,altitude\n0,2\n90,8\n180,3\n270,1\n")
        seen = check_almanac(quorva, validator_set, ["--place", "New York", "--from", "2027-06-20", "--days", "2",
                                                     "--horizon", profile, "--eye-height", "30"])
        if seen and not all(d["visible"]["sunrise"][0]["time"] > d["events"]["sunrise"][0]["time"] for d in seen["days"]):
            fail("almanac over an 8-degree eastern hill: the visible sunrise is not after the official one")
        # The change to summer time in New York, and the days before and after.
        dst = check_almanac(quorva, validator_set, ["--place", "New York", "--from", "2024-03-09", "--days", "3"])
        if dst and [d["utcOffset"] for d in dst["days"]] != ["-05:00", "-04:00", "-04:00"]:
            fail("almanac across the change to summer time: offsets " + str([d["utcOffset"] for d in dst["days"]]))
        # Local mean time, an offset with seconds: Buenos Aires in 1880.
        lmt = check_almanac(quorva, validator_set, ["--lat", "34:36S", "--lon", "58:23W", "--tz",
                                                    "America/Argentina/Buenos_Aires", "--from", "1880-01-01",
                                                    "--days", "2"])
        if lmt and lmt["days"][0]["utcOffset"] != "-03:53:48":
            fail("almanac at Buenos Aires in 1880: offset " + lmt["days"][0]["utcOffset"])
        # Tromsø through a year: polar day and night, moonless days and days with two moonrises.
        year = check_almanac(quorva, validator_set, ["--lat", "69.6492", "--lon", "18.9553", "--tz", "Europe/Oslo",
                                                     "--from", "2024-01-01", "--to", "2024-12-31"])
        if year:
            days = year["days"]
            kinds = {
                "polar day": any(d["sunAlways"] == "up" for d in days),
                "polar night": any(d["sunAlways"] == "down" for d in days),
                "a day without moonrise": any(not d["events"]["moonrise"] for d in days),
                "a day with two moonrises": any(len(d["events"]["moonrise"]) >= 2 for d in days),
            }
            for kind, seen in kinds.items():
                if not seen:
                    fail("almanac at Tromsø in 2024: no " + kind)
        # The UIDs of a second run are the same.
        first = check_calendar(quorva.run("almanac", "--place", "Sydney", "--from", "2024-01-01", "--days", "2",
                                          "--format", "ics"),
                               json.loads(quorva.run("almanac", "--place", "Sydney", "--from", "2024-01-01",
                                                     "--days", "2", "--format", "json")), "ics run 1")
        second = check_calendar(quorva.run("almanac", "--place", "Sydney", "--from", "2024-01-01", "--days", "2",
                                           "--format", "ics"),
                                json.loads(quorva.run("almanac", "--place", "Sydney", "--from", "2024-01-01",
                                                      "--days", "2", "--format", "json")), "ics run 2")
        if first != second:
            fail("the UIDs differ between two runs")

        # A decade of every kind; New York, where some are under way at moonset or sunrise.
        decade = check_eclipses(quorva, validator_set, ["--place", "New York", "--from", "2020-01-01",
                                                        "--to", "2029-12-31"])
        if decade:
            kinds = {(e["body"], e["kind"]) for e in decade["eclipses"]}
            for kind in [("solar", "total"), ("solar", "annular"), ("solar", "partial"), ("solar", "hybrid"),
                         ("lunar", "total"), ("lunar", "partial"), ("lunar", "penumbral")]:
                if kind not in kinds:
                    fail(f"eclipses of 2020-2029: no {kind[1]} {kind[0]} eclipse")
            if not any(e["here"]["horizon"] for e in decade["eclipses"]):
                fail("eclipses of 2020-2029 at New York: none cut by the horizon")
        # Two places see one eclipse differently: their events keep apart in one calendar.
        dallas = check_eclipse_calendar(quorva, ["--place", "Dallas", "--from", "2024-04-08"], "Dallas")
        new_york = check_eclipse_calendar(quorva, ["--place", "New York", "--from", "2024-04-01", "--days", "30"],
                                          "New York")
        if not dallas or not new_york or set(dallas) & set(new_york):
            fail(f"eclipses ics: UIDs of Dallas {dallas} and New York {new_york}")
        check_eclipse_calendar(quorva, ["--lat", "40:43N", "--lon", "74:00W", "--tz", "America/New_York",
                                        "--from", "2020-01-01", "--to", "2029-12-31"], None)
        check_eclipses(quorva, validator_set, ["--lat", "78:13N", "--lon", "15:39E", "--tz", "Arctic/Longyearbyen",
                                               "--from", "2026-01-01", "--to", "2026-12-31", "--visible",
                                               "--kind", "solar"])
        check_eclipses(quorva, validator_set, ["--lat", "0N", "--lon", "0E", "--zone", "0", "--from", "2024-05-01", "--to", "2024-05-31"])
        # Over a 15-degree horizon the Moon sets before the eclipse of 14 March 2025 ends: P4 is down.
        hills = os.path.join(config, "hills.csv")
        with open(hills, "w", encoding="utf-8") as f:
            f.write("azimuth,altitude\n0,15\n")
        behind = check_eclipses(quorva, validator_set, ["--place", "New York", "--from", "2025-03-01", "--to",
                                                        "2025-03-31", "--kind", "lunar", "--horizon", hills])
        if behind:
            here = behind["eclipses"][0]["here"]
            contacts = {c["name"]: c["up"] for c in here["contacts"]}
            if contacts.get("P4") is not False or contacts.get("U4") is not True or len(here["horizon"]) != 1:
                fail(f"eclipses over a 15-degree horizon: {here}")
            if "horizon" not in behind["conventions"]["eclipses"]:
                fail("eclipses over a horizon: the conventions do not say so")

        polar = check_next(quorva, validator_set, ["sunrise", "--lat", "71.29", "--lon", "-156.79", "--tz",
                                                   "America/Anchorage", "--after", "2022-11-19", "--count", "3"])
        if polar and not polar["occurrences"][0]["local"].startswith("2023-01-23T"):
            fail("next sunrise at Utqiagvik after 2022-11-19: " + polar["occurrences"][0]["local"])
        for event in ["perigee", "full-moon", "golden-hour-start", "december-solstice"]:
            check_next(quorva, validator_set, [event, "--place", "Sydney", "--after", "2024-01-01", "--count", "2"])
        check_next(quorva, validator_set, ["eclipse", "--place", "New York", "--after", "2024-01-01", "--count", "3"])
        validate(validator_set, "now", quorva.run("now", "--place", "Reykjavík", "--format", "json"), "now")
        for search in [["--rise-azimuth", "299", "--within", "0.5"], ["--moon-with-sunset", "20"]]:
            found = validate(validator_set, "find", quorva.run("find", "--place", "New York", "--from", "2024-01-01",
                                                               "--to", "2024-12-31", *search, "--format", "json"),
                             "find " + " ".join(search))
            if found and not found["alignments"]:
                fail("find " + " ".join(search) + ": nothing in 2024 at New York")
            calendar = icalendar.Calendar.from_ical(quorva.run(
                "find", "--place", "New York", "--from", "2024-01-01", "--to", "2024-12-31", *search,
                "--format", "ics").encode("utf-8"))
            if found and len(list(calendar.walk("VEVENT"))) != len(found["alignments"]):
                fail("find " + " ".join(search) + ": calendar and JSON differ")
        moon = validate(validator_set, "moon", quorva.run("moon", "--date", "1994-06-14", "--format", "json"), "moon")
        # Compare with: USNO's phases of the Moon, new Moon 1994-06-09 08:26 UTC: each sample's
        # age is its instant's distance from that new Moon.
        new_moon = datetime.datetime(1994, 6, 9, 8, 26, tzinfo=datetime.timezone.utc)
        for sample in (moon or {}).get("samples", []):
            age = (datetime.datetime.fromisoformat(sample["localTime"]) - new_moon).total_seconds() / 86400
            if abs(sample["planning"]["ageDays"] - age) > 2 / 1440:
                fail(f"moon {sample['clock']}: age {sample['planning']['ageDays']} d, USNO's new Moon gives {age:.3f} d")
        validate(validator_set, "moon", quorva.run("moon", "--place", "Sydney", "--date", "2024-01-01", "--model",
                                                   "precise", "--format", "json"), "moon Sydney")
        validate(validator_set, "places", quorva.run("places", "San", "--format", "json"), "places San")
        validate(validator_set, "places", quorva.run("places", "--all", "--format", "json", "--", "Sydney"),
                 "places Sydney")
    if FAILURES:
        print(f"{len(FAILURES)} failures", file=sys.stderr)
        return 1
    print("all outputs read back")
    return 0


if __name__ == "__main__":
    sys.exit(main())
