#!/usr/bin/env python3
"""Prints the anchor table of src/model/quick_trig.cpp: sine and cosine of k/64 for k = 0..51, each
as a pair of doubles (high part, low part) whose sum is the value to about 106 bits.
Python 3, standard library only."""
from decimal import Decimal, getcontext

getcontext().prec = 80


def sin_cos(x):
    s = c = Decimal(0)
    term, i = Decimal(1), 0
    while term > Decimal(10) ** -75:
        sign = 1 if (i // 2) % 2 == 0 else -1
        if i % 2 == 0:
            c += sign * term
        else:
            s += sign * term
        i += 1
        term = term * x / i
    return s, c


def pair(v):
    hi = float(v)
    return hi, float(v - Decimal(hi))


for k in range(52):
    s, c = sin_cos(Decimal(k) / 64)
    print("    {%s, %s, %s, %s}," % tuple(x.hex() for x in pair(s) + pair(c)))
