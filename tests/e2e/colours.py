"""The colours the charts paint their markers in, as (red, green, blue),
named as the program's original palette names them; the same values as
tests/support/colours.h, which the C++ tests use."""

claGoldenrod = (0xDA, 0xA5, 0x20)  # the sun's dots: sky dial and day arc
claSilver = (0xC0, 0xC0, 0xC0)  # the moon's dot on the sky dial
claYellow = (0xFF, 0xFF, 0x00)  # the moon-age marker on the ring
claDarkblue = (0x00, 0x00, 0x8B)  # the earth disc in the dial's centre
