#!/usr/bin/python3
"""The batch tool's pipeline written the way a NumPy user would write it, for
the side-by-side comparison: read a project file, derive the change in head,
take the saved Ignore marks, fit ln(Y) against time, compute K and write a
results table.

    numpy_pipeline.py PROJECT.qz2 RESULTS.res

Prints K in cm/s (repr, all digits) and the seconds the pipeline took inside
the interpreter, imports excluded.
"""
import re
import sys
import time

import numpy as np

CM_PER_LENGTH_UNIT = [2.54, 30.48, 1.0, 100.0]
SECONDS_PER_TIME_UNIT = [1.0, 60.0, 3600.0, 86400.0]
# Sign of Y by measurement method (depth, head, change in head) and test type.
HEAD_SIGN = {(0, 0): 1, (0, 1): -1, (1, 0): -1, (1, 1): 1, (2, 0): 1, (2, 1): 1}
COEFFICIENT_TABLES = {
    "A": ([3.8, 15, 40, 150, 600, 2000], [1.7, 2.0, 2.7, 5.3, 8.4, 9.7]),
    "B": ([3.8, 20, 80, 200, 800, 2000], [0.2, 0.3, 0.6, 1.2, 2.6, 3.3]),
    "C": ([3.8, 30, 100, 300, 600, 2000], [0.7, 2.0, 4.2, 8.7, 11.0, 13.2]),
}


def coefficient(name, r):
    xs, ys = COEFFICIENT_TABLES[name]
    if r <= 3.8:
        return ys[0]
    if r >= 2000:
        return ys[-1]
    for i in range(5):
        if xs[i] <= r <= xs[i + 1]:
            f = min(max((r - xs[i]) / (xs[i + 1] - xs[i]), 0.0), 1.0)
            return (ys[i + 1] - ys[i]) * f + ys[i]
    raise ValueError(r)


def read_project(path):
    with open(path, "rb") as f:
        data = f.read()
    head_end = data.find(b'"RECDATA","DATAPOINT"')
    head = data[: head_end if head_end >= 0 else len(data)].decode("cp1252")
    texts = dict(re.findall(r'^"(?:WELLGEO|RECDATA)","(\w+)","([^"]*)"\r?$', head, re.M))
    choices = {k: int(v) for k, v in re.findall(r'^"\w+","(\w+)",(?:"[^"]*",)?(-?\d+)\r?$', head, re.M)}
    points = re.findall(rb'^"RECDATA","DATAPOINT","([^"]*)","([^"]*)"', data, re.M)
    ignored = re.findall(rb'^"LSWEIGHT","([^"]*)"', data, re.M)
    return texts, choices, points, ignored


def run(project_path, results_path):
    texts, choices, points, ignored = read_project(project_path)
    vertical = CM_PER_LENGTH_UNIT[choices["VERMEASUNITS"]]
    radial = CM_PER_LENGTH_UNIT[choices["RADMEASUNITS"]]
    h, lw, le = (float(texts[k]) * vertical for k in ("H", "LW", "LE"))
    rw_in_unit = float(texts["DW"]) / 2
    rc_in_unit = float(texts["DC"]) / 2
    n = float(texts.get("DP") or 0) / 100
    rw = rw_in_unit * radial
    rc = np.sqrt((rw_in_unit * rw_in_unit - rc_in_unit * rc_in_unit) * n + rc_in_unit * rc_in_unit) * radial

    r = le / rw
    a, b, c = (coefficient(name, r) for name in "ABC")
    t = 1.1 / np.log(lw / rw)
    if abs(h - lw) < 0.001:
        ln_re_rw = 1.0 / (t + c / (le / rw))
    else:
        ln_re_rw = 1.0 / (t + (a + b * np.log((h - lw) / rw)) / (le / rw))

    method = choices["HEADMEASMETHOD"]
    preslug = 0.0 if method == 2 else float(texts["PRESLUG"])
    sign = HEAD_SIGN.get((method, choices["SLUGTESTTYPE"]), 1)
    time_texts = np.array([p[0] for p in points])
    level_texts = np.array([p[1] for p in points])
    minutes = time_texts.astype(np.float64)
    levels = level_texts.astype(np.float64)
    y = (levels - preslug) * sign
    y_cm = y * CM_PER_LENGTH_UNIT[choices["WATERUNITS"]]
    seconds = minutes * SECONDS_PER_TIME_UNIT[choices["TIMEUNITS"]]
    positive = y_cm > 0
    ln_y = np.zeros_like(y_cm)
    ln_y[positive] = np.log(y_cm[positive])

    ignored_keys = set(ignored)
    marked = np.fromiter((t + v in ignored_keys for t, v in points), dtype=bool, count=len(points))
    is_ignored = marked | ~positive
    w = (~is_ignored).astype(np.float64)

    s_xx = np.dot(seconds * seconds, w)
    s_x = np.dot(seconds, w)
    s_xy = np.dot(seconds * ln_y, w)
    s_w = w.sum()
    s_y = np.dot(ln_y, w)
    d = s_w - s_x * s_x / s_xx
    e = s_y - s_xy * s_x / s_xx
    intercept = e / d
    slope = (s_xy - s_x * intercept) / s_xx
    k = ((rc * rc) * (slope * -1)) * ln_re_rw / (le + le)

    fit_y = np.exp(intercept + slope * seconds) / CM_PER_LENGTH_UNIT[choices["WATERUNITS"]]
    criteria = np.where(is_ignored, "Ignore", "Use")
    with open(results_path, "w", newline="\r\n") as out:
        out.write(f"K = {k!r} cm/s\n")
        for row in zip(time_texts.tolist(), level_texts.tolist(), criteria.tolist(),
                       y.tolist(), fit_y.tolist()):
            out.write("%-14s%-20s%-15s%-15.6g%.3g\n" % (row[0].decode(), row[1].decode(),
                                                        row[2], row[3], row[4]))
    return float(k)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    start = time.perf_counter()
    k = run(sys.argv[1], sys.argv[2])
    print(f"k_cm_per_s {k!r}")
    print(f"seconds {time.perf_counter() - start:.4f}")


if __name__ == "__main__":
    main()
