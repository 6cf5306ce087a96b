#!/usr/bin/env python3
"""Derives cities.txt, the readable city table that citygen turns into "city.dat" (run once by
hand; the build reads only cities.txt). Sources, all public-domain facts:
  - tzdata's zone.tab (cities, their countries and positions) and the rule line at the end of
    each zone file (bias and daylight-saving rule), from the tzdata package;
  - the country names of the iso-codes package;
  - extras.txt (more cities: name|country code|latitude|longitude|zone) and facts.txt (per
    country: code|telephone code|currency|language), kept beside this script.
    resources/globe/derive_cities.py > resources/globe/cities.txt
"""
import json
import re
import unicodedata

ZONEINFO = "/usr/share/zoneinfo"
HERE = __file__.rsplit("/", 1)[0]

# Countries whose standard name is long or formal get their everyday name.
COUNTRY_NAMES = {
    "BO": "Bolivia", "BQ": "Caribbean Netherlands", "CD": "DR Congo", "CG": "Congo",
    "FM": "Micronesia", "GB": "United Kingdom", "IR": "Iran", "KP": "North Korea",
    "KR": "South Korea", "LA": "Laos", "MD": "Moldova", "PS": "Palestine", "RU": "Russia",
    "SH": "Saint Helena", "SY": "Syria", "TR": "Turkey", "TW": "Taiwan", "TZ": "Tanzania",
    "VA": "Vatican City", "VE": "Venezuela", "VG": "British Virgin Islands",
    "VI": "US Virgin Islands", "VN": "Vietnam", "BN": "Brunei", "US": "United States",
    "UM": "US Minor Outlying Islands", "FK": "Falkland Islands", "HM": "Heard and McDonald Islands",
    "SX": "Sint Maarten", "MF": "Saint Martin", "CI": "Ivory Coast", "CZ": "Czech Republic",
    "MK": "North Macedonia", "SZ": "Eswatini", "IO": "British Indian Ocean Territory",
    "GS": "South Georgia", "TF": "French Southern Territories", "PN": "Pitcairn Islands",
}
# How a city's name names its country.
CITY_SUFFIX = {"US": "USA", "GB": "UK", "AE": "UAE"}
US_STATES = {
    "New York": "NY", "Detroit": "MI", "Louisville": "KY", "Monticello": "KY",
    "Indianapolis": "IN", "Vincennes": "IN", "Winamac": "IN", "Marengo": "IN", "Petersburg": "IN",
    "Vevay": "IN", "Chicago": "IL", "Tell City": "IN", "Knox": "IN", "Menominee": "MI",
    "Center": "ND", "New Salem": "ND", "Beulah": "ND", "Denver": "CO", "Boise": "ID",
    "Phoenix": "AZ", "Los Angeles": "CA", "Anchorage": "AK", "Juneau": "AK", "Sitka": "AK",
    "Metlakatla": "AK", "Yakutat": "AK", "Nome": "AK", "Adak": "AK", "Honolulu": "HI",
    "San Francisco": "CA", "San Diego": "CA", "Seattle": "WA", "Portland": "OR",
    "Las Vegas": "NV", "Sacramento": "CA", "Salt Lake City": "UT", "Albuquerque": "NM",
    "Houston": "TX", "Dallas": "TX", "San Antonio": "TX", "Austin": "TX", "New Orleans": "LA",
    "Minneapolis": "MN", "St. Louis": "MO", "Kansas City": "MO", "Milwaukee": "WI",
    "Memphis": "TN", "Nashville": "TN", "Oklahoma City": "OK", "Boston": "MA",
    "Washington": "DC", "Philadelphia": "PA", "Baltimore": "MD", "Atlanta": "GA", "Miami": "FL",
    "Orlando": "FL", "Tampa": "FL", "Charlotte": "NC", "Pittsburgh": "PA", "Cleveland": "OH",
    "Columbus": "OH", "Cincinnati": "OH", "Buffalo": "NY", "Tucson": "AZ", "Fairbanks": "AK",
}
CITY_NAMES = {
    "St Johns": "St. John's", "DumontDUrville": "Dumont d'Urville", "Ndjamena": "N'Djamena",
    "Ho Chi Minh": "Ho Chi Minh City", "Lower Princes": "Lower Prince's Quarter",
    "Porto-Novo": "Porto-Novo", "Kyiv": "Kyiv", "St Barthelemy": "Gustavia",
    "St Kitts": "Basseterre", "St Lucia": "Castries", "St Vincent": "Kingstown",
    "St Thomas": "Charlotte Amalie", "St Helena": "Jamestown", "Marigot": "Marigot",
}
POPULATION = {
    "London": "8,800,000", "New York": "8,300,000", "Paris": "2,100,000", "Cairo": "10,000,000",
    "Los Angeles": "3,900,000", "Beijing": "21,500,000", "Rio de Janeiro": "6,700,000",
    "Tokyo": "14,000,000", "Shanghai": "24,800,000", "Moscow": "13,000,000",
    "Sao Paulo": "12,300,000", "Mexico City": "9,200,000", "Mumbai": "12,400,000",
    "Kolkata": "4,500,000", "New Delhi": "250,000", "Istanbul": "15,600,000",
    "Berlin": "3,700,000", "Madrid": "3,300,000", "Rome": "2,800,000", "Vienna": "1,900,000",
    "Chicago": "2,700,000", "Toronto": "2,800,000", "Sydney": "5,300,000",
    "Melbourne": "5,000,000", "Buenos Aires": "3,100,000", "Lima": "9,700,000",
    "Bogota": "7,900,000", "Santiago": "6,300,000", "Lagos": "15,000,000",
    "Johannesburg": "5,600,000", "Nairobi": "4,400,000", "Karachi": "16,000,000",
    "Dhaka": "10,300,000", "Jakarta": "10,600,000", "Manila": "1,800,000",
    "Bangkok": "10,500,000", "Seoul": "9,600,000", "Hong Kong": "7,400,000",
    "Singapore": "5,900,000", "Tehran": "9,000,000", "Baghdad": "7,200,000",
    "Riyadh": "7,600,000", "Dubai": "3,600,000", "Athens": "640,000", "Warsaw": "1,800,000",
    "Stockholm": "980,000", "Oslo": "700,000", "Copenhagen": "650,000", "Helsinki": "660,000",
    "Amsterdam": "920,000", "Brussels": "1,200,000", "Lisbon": "550,000", "Dublin": "590,000",
    "Zurich": "420,000", "Prague": "1,300,000", "Budapest": "1,700,000",
    "Vancouver": "680,000", "Montreal": "1,800,000", "Havana": "2,100,000",
    "Caracas": "2,000,000", "Auckland": "1,700,000", "Honolulu": "350,000",
    "San Francisco": "810,000", "Washington": "680,000", "Boston": "650,000",
    "Houston": "2,300,000", "Miami": "450,000", "Kyiv": "2,900,000", "Casablanca": "3,400,000",
    "Addis Ababa": "3,900,000", "Kinshasa": "17,000,000", "Hanoi": "8,400,000",
    "Kuala Lumpur": "2,000,000", "Taipei": "2,500,000", "Osaka": "2,700,000",
}
WEB = {
    "London": "https://www.london.gov.uk", "New York": "https://www.nyc.gov",
    "Paris": "https://www.paris.fr", "Los Angeles": "https://lacity.gov",
    "Beijing": "https://english.beijing.gov.cn", "Rio de Janeiro": "https://prefeitura.rio",
    "Cairo": "http://www.cairo.gov.eg",
}
AREA_CODES = {
    "London": "20", "New York": "212", "Paris": "1", "Cairo": "2", "Los Angeles": "213",
    "Beijing": "10", "Rio de Janeiro": "21", "Tokyo": "3", "Moscow": "495", "Berlin": "30",
    "Madrid": "91", "Rome": "06", "Vienna": "1", "Chicago": "312", "Sydney": "2",
    "Toronto": "416", "San Francisco": "415", "Washington": "202", "Boston": "617",
    "Amsterdam": "20", "Stockholm": "8", "Mumbai": "22", "Shanghai": "21", "Hong Kong": "",
}
SHOWN = {"Rio de Janeiro", "Cairo", "Los Angeles", "Beijing", "New York", "Paris", "London"}
# The cities of the default clocks sit at fixed places of the table.
FIXED_PLACES = [(176, "Cairo"), (265, "Los Angeles"), (401, "Beijing"), (413, "New York"),
                (502, "Paris"), (517, "London")]
MONTHS = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()
DAYS = "Sun Mon Tue Wed Thu Fri Sat".split()
WHICH = {1: "1st", 2: "2nd", 3: "3rd", 4: "4th", 5: "last"}


def ascii_text(text):
    return unicodedata.normalize("NFKD", text).encode("ascii", "ignore").decode()


def parse_offset(text):
    sign = -1 if text.startswith("-") else 1
    parts = [int(p) for p in text.lstrip("+-").split(":")]
    parts += [0] * (3 - len(parts))
    return sign * (parts[0] * 3600 + parts[1] * 60 + parts[2])


def posix_rule(zone):
    """(bias in minutes east, daylight-saving text) from the zone file's rule line."""
    data = open("%s/%s" % (ZONEINFO, zone), "rb").read()
    rule = data.rstrip(b"\n").rsplit(b"\n", 1)[1].decode()
    m = re.match(r"(<[^>]+>|[A-Za-z]+)([-+]?[\d:]+)(?:(<[^>]+>|[A-Za-z]+)([-+]?[\d:]+)?,(.*))?$",
                 rule)
    if not m:
        raise SystemExit("unreadable rule %r of %s" % (rule, zone))
    bias = -parse_offset(m.group(2)) // 60
    if not m.group(3):
        return bias, "none"
    start, end = m.group(5).split(",")

    def change(text, shift):
        m2 = re.match(r"M(\d+)\.(\d)\.(\d)(?:/([-+]?[\d:]+))?$", text)
        if not m2:
            raise SystemExit("unsupported change %r of %s" % (text, zone))
        month, week, day = int(m2.group(1)), int(m2.group(2)), int(m2.group(3))
        seconds = (parse_offset(m2.group(4)) if m2.group(4) else 7200) - shift
        # A time past midnight or before it moves the weekday (the table has no other form).
        while seconds >= 86400:
            seconds -= 86400
            day = (day + 1) % 7
        while seconds < 0:
            seconds += 86400
            day = (day + 6) % 7
        return "%s %s %s %02d:%02d" % (MONTHS[month - 1], WHICH[week], DAYS[day],
                                       seconds // 3600, seconds // 60 % 60)

    # The end is given in daylight time; the table holds both moments in standard time.
    return bias, "%s - %s" % (change(start, 0), change(end, 3600))


def parse_position(text):
    m = re.match(r"([-+]\d{4,6})([-+]\d{5,7})$", text)

    def degrees(part, width):
        sign = -1 if part[0] == "-" else 1
        digits = part[1:]
        d, mnt = int(digits[:width]), int(digits[width:width + 2])
        sec = int(digits[width + 2:] or 0)
        return sign * (d + mnt / 60 + sec / 3600)

    return degrees(m.group(1), 2), degrees(m.group(2), 3)


def main():
    iso = json.load(open("/usr/share/iso-codes/json/iso_3166-1.json"))["3166-1"]
    countries = {}
    for entry in iso:
        code = entry["alpha_2"]
        name = COUNTRY_NAMES.get(code) or entry.get("common_name") or entry["name"]
        countries[code] = ascii_text(name)[:49]
    facts = {}
    for line in open(HERE + "/facts.txt"):
        code, phone, currency, language = line.rstrip("\n").split("|")
        facts[code] = (phone, currency, language)

    cities = []
    for line in open(ZONEINFO + "/zone.tab"):
        if line.startswith("#"):
            continue
        code, position, zone = line.rstrip("\n").split("\t")[:3]
        lat, lon = parse_position(position)
        cities.append((zone.rsplit("/", 1)[1].replace("_", " "), code, lat, lon, zone))
    for line in open(HERE + "/extras.txt"):
        name, code, lat, lon, zone = line.rstrip("\n").split("|")
        cities.append((name, code, float(lat), float(lon), zone))

    rows = []
    seen = set()
    for name, code, lat, lon, zone in cities:
        name = CITY_NAMES.get(name, name)
        suffix = CITY_SUFFIX.get(code, countries[code])
        if code == "US":
            suffix = "%s, USA" % US_STATES[name]
        full = "%s, %s" % (name, suffix)
        if full in seen:
            continue
        seen.add(full)
        bias, rule = posix_rule(zone)
        phone, currency, language = facts.get(code, ("", "", ""))
        rows.append([full, countries[code], "%.4f" % lat, "%.4f" % lon,
                     "yes" if name in SHOWN else "no", str(bias), rule, POPULATION.get(name, ""),
                     currency, language, AREA_CODES.get(name, ""), phone, WEB.get(name, ""),
                     name])
    rows.sort(key=lambda r: (r[1], r[0]))
    fixed = [(place, next(r for r in rows if r[-1] == name and r[4] == "yes"))
             for place, name in FIXED_PLACES]
    for _, row in fixed:
        rows.remove(row)
    for place, row in fixed:
        rows.insert(place, row)

    print("# The world clock's cities, made into \"city.dat\" by globe/tools/citygen.cpp.")
    print("# Made by resources/globe/derive_cities.py from tzdata's zone.tab and zone rules,")
    print("# the iso-codes country names and extras.txt / facts.txt beside it.")
    print("#")
    print("# First the country table in its order (\"country NAME\"); a city names its country")
    print("# by that name. Then one city a line, in table order (the default clocks expect")
    print("# Cairo at 176, Los Angeles at 265, Beijing at 401, New York at 413, Paris at 502")
    print("# and London at 517):")
    print("#   name | country | latitude | longitude | shown on the globe | bias (minutes east")
    print("#   of UTC) | daylight saving | population | currency | language | area code |")
    print("#   country code | web address")
    print("# Daylight saving is \"none\" or \"MONTH WHICH DAY HH:MM - MONTH WHICH DAY HH:MM\"")
    print("# (WHICH 1st, 2nd, 3rd, 4th or last): its beginning and its end, both in local")
    print("# standard time.")
    for name in sorted(set(countries.values())):
        print("country %s" % name)
    for row in rows:
        print(" | ".join(row[:-1]).rstrip())


main()
