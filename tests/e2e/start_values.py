"""What the window shows for its start values (5.5.2018 21:02:52, Leipzig,
"MEZ" ticked), by accessible name, as tests/app/tb_test.cpp's readOuts expects
them: before any calculation, and after "Zeitübernahme" and "Berechne".
Shared by the end-to-end tests of the built and of the installed program."""

BEFORE_CALCULATION = [("Julianisches Datum", "Juldat"), ("Sternzeit", "LST")]

CALCULATED = [
    ("Julianisches Datum", "2458244,37699"), ("Sternzeit", "LST: 11:47"),
    ("Sonnenhöhe", "Sonnenhöhe: -11°"), ("Mondhöhe", "Mondhöhe: -32°"),
    ("Mondalter", "Mondalter: 20")]

# The second page's summary of that calculation.
SUMMARY = [
    ("Berechnetes Datum", "Datum: 5.5.2018"), ("Berechnete Zeit", "Zeit: 21:2:52"),
    ("Berechnete Sonnenhöhe", "Sonnenhöhe: -11°"), ("Berechnetes Mondalter", "Mondalter: 20")]
