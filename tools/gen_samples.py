#!/usr/bin/env python3
"""Writes the demo log sets in samples/ (deterministically; python3 standard library only).

    tools/gen_samples.py [--out FOLDER] [--xml MESSAGE_SET]

--out is the folder the sets are written into (default: samples/ of the repository); --xml the MAVLink
message set the .tlog is encoded by (default: third_party/mavlink/common.xml).

The sets are small but laid out like the real logs:
  FlightLog/  a Typhoon H ground station: Telemetry, Remote, RemoteGPS and Sensor files of three
              flights (a normal flight with GPS; a flight with low-voltage and compass warnings and
              the emergency mode; a short hop without GPS fix)
  Breeze/     one Breeze log
  H501/       one Hubsan H501 recorder file
  H520/       one PX4 MAVLink 2 .tlog (heartbeat, position, attitude, battery), with time stamps
"""

import argparse
import math
import os
import random
import struct
import xml.etree.ElementTree as ET
from datetime import datetime, timedelta, timezone

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MESSAGE_SET = os.path.join(ROOT, "third_party", "mavlink", "common.xml")

HOME = (48.0863270, 11.2807640)  # a meadow west of Munich
EARTH = 6365692.0


def offset(lat, lon, north, east):
    """Position `north` and `east` metres away from (lat, lon)."""
    dlat = north / EARTH * 180 / math.pi
    dlon = east / (EARTH * math.cos(lat * math.pi / 180)) * 180 / math.pi
    return lat + dlat, lon + dlon


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(path, mode, **({} if mode == "wb" else {"newline": ""})) as f:
        f.write(data)


def fmt(value, decimals):
    text = f"{value:.{decimals}f}"
    return "0" if float(text) == 0 and decimals == 0 else text


# ---------------------------------------------------------------- ground station (Typhoon H)

TEL_HEADER = ("time,fsk_rssi,voltage,current,altitude,latitude,longitude,tas,gps_used,fix_type,"
              "satellites_num,roll,yaw,pitch,motor_status,imu_status,press_compass_status,f_mode,"
              "gps_status,vehicle_type,error_flags,gps_accH")
REMOTE_HEADER = "time," + ",".join(f"CH{i}" for i in range(12))
RGPS_HEADER = "time,longitude,latitude,altitude,accuracy,speed,angle"


def gs_time(t):
    return t.strftime("%Y%m%d %H:%M:%S:") + f"{t.microsecond // 1000:03d}"


def flight_plan(kind, rng):
    """Phases of a flight: (seconds, f_mode, target height, horizontal speed, turn rate)."""
    if kind == "normal":
        return [(8, 16, 0, 0, 0), (4, 8, 0, 0, 0), (10, 3, 25, 0, 0), (35, 6, 40, 7.5, 6),
                (25, 3, 55, 9.0, -9), (12, 13, 30, 5.0, 0), (8, 14, 0, 0, 0), (6, 16, 0, 0, 0)]
    if kind == "warnings":
        return [(6, 16, 0, 0, 0), (3, 8, 0, 0, 0), (8, 3, 30, 0, 0), (20, 3, 45, 8.0, 10),
                (6, 12, 38, 0.5, 0), (10, 3, 35, 6.0, -8), (6, 14, 0, 0, 0), (4, 16, 0, 0, 0)]
    return [(5, 16, 0, 0, 0), (3, 8, 0, 0, 0), (14, 4, 4, 0.6, 20), (4, 16, 0, 0, 0)]  # short hop


def ground_station_flight(kind, start, rng):
    """The four files of one flight as (telemetry, remote, remotegps, sensor)."""
    tel, rem, rgps = [TEL_HEADER], [REMOTE_HEADER], [RGPS_HEADER]
    t = start
    step = timedelta(milliseconds=200)
    lat, lon = offset(*HOME, rng.uniform(-3, 3), rng.uniform(-3, 3))
    pilot = offset(lat, lon, -4, -2)
    height, heading, volt = 0.0, rng.uniform(0, 360), 16.62
    previous_height = 0.0
    gps = kind != "short"
    for seconds, mode, target, speed, turn in flight_plan(kind, rng):
        for _ in range(int(seconds / 0.2)):
            flying = mode not in (16, 8)
            height += max(-0.5, min(0.5, (target - height) * 0.08)) if flying else -height
            if mode == 14:
                height = max(0.0, height - 0.45)
            heading = (heading + turn * 0.2) % 360
            v = speed + rng.uniform(-0.3, 0.3) if speed else abs(rng.gauss(0, 0.08)) if flying else 0.0
            if mode == 13:  # coming home
                dn, de = (HOME[0] - lat) * EARTH * math.pi / 180, 0.0
                dist = max(1e-9, math.hypot((HOME[0] - lat), (HOME[1] - lon)))
                lat += (HOME[0] - lat) / dist * v * 0.2 / EARTH * 180 / math.pi
                lon += (HOME[1] - lon) / dist * v * 0.2 / (EARTH * math.cos(lat * math.pi / 180)) * 180 / math.pi
            elif flying:
                lat, lon = offset(lat, lon, v * 0.2 * math.cos(math.radians(heading)),
                                  v * 0.2 * math.sin(math.radians(heading)))
            load = 0.0 if not flying else 0.0023 + 0.0004 * v / 9
            volt -= load * (2.4 if kind == "warnings" else 1.0) + rng.uniform(-0.0008, 0.0008)
            shown_volt = volt - (0.9 if flying else 0) + rng.uniform(-0.03, 0.03)
            flags = 0
            if kind == "warnings":
                if shown_volt < 14.6:
                    flags |= 1
                if shown_volt < 14.3:
                    flags |= 2
                if mode == 12 or (mode == 3 and turn < 0):
                    flags |= 32  # compass calibration warning
            rssi = -rng.randint(55, 80) if flying else -rng.randint(40, 50)
            motors = 0 if mode == 16 else 255
            roll = rng.uniform(-4, 4) if flying else rng.uniform(-0.4, 0.4)
            pitch = -v * 1.6 + rng.uniform(-1, 1) if flying else rng.uniform(-0.4, 0.4)
            if gps:
                tlat, tlon, used, fix, sats, acc = lat, lon, "true", 3, rng.randint(13, 17), rng.uniform(0.6, 1.4)
            else:
                tlat, tlon, used, fix, sats, acc = 0.0, 0.0, "false", 0, rng.randint(0, 4), 99.9
            tel.append(",".join([
                gs_time(t), str(rssi), fmt(shown_volt, 2), "0", fmt(height, 2), fmt(tlat, 7), fmt(tlon, 7),
                fmt(v, 2), used, str(fix), str(sats), fmt(roll, 2), fmt(heading - 180, 2), fmt(pitch, 2),
                str(motors), "229" if gps else "197", "245" if gps else "229", str(mode), "0", "5",
                str(flags), fmt(acc, 1)]))
            thr = 2048 + (int((target - previous_height) * 40) if flying else 0)
            sticks = [max(0, min(4095, thr)), 2048 + int(turn * 20), 2048 + int(speed * 120), 2048]
            fm_switch = {13: 683, 14: 683, 6: 3412}.get(mode, 2048)
            rem.append(",".join([gs_time(t)] + [str(x) for x in sticks] +
                                [str(fm_switch), "2048", "2730", "2048", "3412", "2048", "4095" if height > 3 else "1"]))
            plat, plon = pilot
            rgps.append(",".join([gs_time(t), fmt(plon, 7), fmt(plat, 7), fmt(521.4 + rng.uniform(-0.3, 0.3), 1),
                                  str(rng.randint(250, 420)), "0.0", fmt(rng.uniform(0, 360), 1)]))
            previous_height = height
            t += step
    sensor = sensor_file(rng, len(tel) // 25)
    return "\r\n".join(tel) + "\r\n", "\r\n".join(rem) + "\r\n", "\r\n".join(rgps) + "\r\n", sensor


def sensor_file(rng, records):
    """A Yuneec sensor file: a firmware line, then records 0xBC, L, L + 6 bytes."""
    out = bytearray(b"C-GO3_3.2.34(A);GIMBAL_V3.4.9;AUTOPILOT_V3.1.32;SR24-1.07;REALSENSE-1.0.9\r\n")
    for seq in range(records):
        for msg in (0x13, 0x20):
            payload = bytes(rng.randrange(256) for _ in range(12 if msg == 0x13 else 18))
            body = bytes([seq & 0xFF, 1, 1, msg, 0, 0]) + payload + bytes([rng.randrange(256), rng.randrange(256)])
            out += bytes([0xBC, len(payload) + 2]) + body
    return bytes(out)


def flight_log(folder, rng):
    flights = [("00001", "normal", datetime(2019, 5, 12, 14, 3, 7, 250000)),
               ("00002", "warnings", datetime(2019, 5, 12, 15, 20, 10, 100000)),
               ("00003", "short", datetime(2019, 5, 13, 9, 45, 0, 0))]
    for key, kind, start in flights:
        tel, rem, rgps, sensor = ground_station_flight(kind, start, rng)
        write(os.path.join(folder, "Telemetry", f"Telemetry_{key}.csv"), tel)
        write(os.path.join(folder, "Remote", f"Remote_{key}.csv"), rem)
        write(os.path.join(folder, "RemoteGPS", f"RemoteGPS_{key}.csv"), rgps)
        write(os.path.join(folder, "Sensor", f"Sensor_{key}.bin"), sensor)


# ---------------------------------------------------------------- Breeze

BREEZE_COLUMNS = ("createTime,index,flightMode,distanceX,distanceY,reserve,distanceZ,gpsDistanceX,"
                  "gpsDistanceY,speed,altitude,imuStatus,latitude,longitude,autoTakeOffState,roll,pitch,"
                  "yaw,motorStatus,errorFlags,gpsStatus,battery")


def breeze_log(folder, rng):
    lines = ["YCBL,1.0", "Hardware:Breeze 4K", "App:Breeze Cam 1.2.7 iOS 12.1.4", "Firmware:Autopilot 1.0.14",
             "Camera:C07_V1.1.24", "DroneSN:BR1A0000C4EA5F71", "Flight:0017", "Records:0", BREEZE_COLUMNS]
    t = datetime(2018, 7, 21, 18, 12, 40)
    lat, lon = offset(*HOME, 30, -40)
    height, battery, heading, index = 0.0, 252.0, 90.0, 0
    plan = [(6, 3, 0, 0), (8, 6, 300, 0), (30, 4, 1200, 2.5), (20, 7, 1500, 4.0), (8, 8, 600, 3.0),
            (8, 8, 0, 0), (4, 3, 0, 0)]
    for seconds, mode, target, speed in plan:
        for _ in range(seconds * 2):
            state = 0 if mode == 3 else (1 if height < 150 and target > 0 else (16 if target == 0 else 2))
            if mode != 3:
                height += max(-40.0, min(40.0, (target - height) * 0.1))
            heading = (heading + 6) % 360
            if state:
                lat, lon = offset(lat, lon, speed * 0.5 * math.cos(math.radians(heading)),
                                  speed * 0.5 * math.sin(math.radians(heading)))
                battery -= 0.18 + rng.uniform(-0.02, 0.02)
            if mode == 3 and height > 0:
                height = 0.0
            fields = [t.strftime("%Y-%m-%d %H:%M:%S"), str(index), str(mode), str(int(speed * 30)), str(int(speed * 10)),
                      "0", str(int(height / 10)), str(int(speed * 25)), str(int(speed * 12)), str(int(speed * 100)),
                      str(int(height)), "-1", str(round(lat * 1e7)), str(round(lon * 1e7)), str(state),
                      str(rng.randint(-300, 300)), str(rng.randint(-300, 300)), str(int(heading * 100) - 18000),
                      "15" if state else "0", "0", str(128 + rng.randint(11, 14)), str(int(battery))]
            lines.append(",".join(fields))
            index += 1
            t += timedelta(milliseconds=500)
    lines[7] = f"Records:{index}"
    write(os.path.join(folder, "17.log"), "\r\n".join(lines) + "\r\n")


# ---------------------------------------------------------------- H501

H501_HEADER = "Time;Link;Lat;Lon;Alt;AltBaro;Roll;Pitch;Yaw;Volt;RSSI;Sats;Dist;Dir;Mode;Marker;Video;Photo;Percent;Speed"


def h501_log(folder, rng):
    lines = [H501_HEADER]
    t = datetime(2017, 5, 1, 10, 11, 12)
    lat, lon = offset(*HOME, -80, 60)
    height, volt, heading = 0.0, 8.32, 0.0
    plan = [(10, 0, 0, 3), (20, 5, 1.0, 7), (60, 6, 4.5, 7), (30, 4, 6.0, 7), (20, 0, 1.0, 7), (10, 0, 0, 3)]
    for seconds, target, speed, link in plan:
        for _ in range(seconds):
            height += max(-0.4, min(0.4, (target - height) * 0.2))
            heading = (heading + 7) % 360
            if speed:
                lat, lon = offset(lat, lon, speed * math.cos(math.radians(heading)), speed * math.sin(math.radians(heading)))
                volt -= 0.0036 + rng.uniform(-0.0005, 0.0005)
            fields = [t.strftime("%H:%M:%S"), str(link), fmt(lat, 7), fmt(lon, 7), fmt(height, 1), fmt(height * 0.98, 1),
                      fmt(rng.uniform(-5, 5), 1), fmt(rng.uniform(-5, 5), 1), fmt(heading, 1), fmt(volt, 2),
                      str(rng.randint(60, 90)), str(rng.randint(8, 12)), "0", "0", "1", "0", "0",
                      "1" if seconds == 60 and rng.random() < 0.05 else "0", str(int(volt / 8.4 * 100)),
                      str(int(speed * 10 + rng.uniform(-2, 2)) if speed else 0)]
            lines.append(";".join(fields))
            t += timedelta(seconds=1)
    write(os.path.join(folder, "H501_2017-05-01_10-11-12.csv"), "\r\n".join(lines) + "\r\n")


# ---------------------------------------------------------------- H520 (.tlog)

TYPE_FORMATS = {"uint8_t": "B", "int8_t": "b", "char": "c", "uint16_t": "H", "int16_t": "h", "uint32_t": "I",
                "int32_t": "i", "float": "f", "uint64_t": "Q", "int64_t": "q", "double": "d"}


def x25(data, crc=0xFFFF):
    for b in data:
        tmp = b ^ (crc & 0xFF)
        tmp = (tmp ^ (tmp << 4)) & 0xFF
        crc = ((crc >> 8) ^ (tmp << 8) ^ (tmp << 3) ^ (tmp >> 4)) & 0xFFFF
    return crc


def load_messages(message_set):
    """name -> (id, crc extra, [(name, base type, array length)] in wire order, without extensions)."""
    messages, seen = {}, set()

    def load(path):
        if path in seen:
            return
        seen.add(path)
        root = ET.parse(path).getroot()
        for inc in root.findall("include"):
            load(os.path.join(os.path.dirname(path), inc.text))
        for m in root.findall("messages/message"):
            fields = []
            for child in m:
                if child.tag == "extensions":
                    break
                if child.tag != "field":
                    continue
                ftype = child.get("type")
                length = 0
                if "[" in ftype:
                    ftype, length = ftype.split("[")[0], int(ftype.split("[")[1].rstrip("]"))
                if ftype == "uint8_t_mavlink_version":
                    ftype = "uint8_t"
                fields.append((child.get("name"), ftype, length))
            fields.sort(key=lambda f: -struct.calcsize(TYPE_FORMATS[f[1]]))  # stable: by size, then order
            crc = x25((m.get("name") + " ").encode())
            for name, ftype, length in fields:
                crc = x25((ftype + " " + name + " ").encode(), crc)
                if length:
                    crc = x25(bytes([length]), crc)
            messages[m.get("name")] = (int(m.get("id")), (crc & 0xFF) ^ (crc >> 8), fields)

    load(message_set)
    return messages


class TlogWriter:
    def __init__(self, messages):
        self.messages, self.out, self.seq = messages, bytearray(), 0

    def send(self, usec, name, compid=1, **values):
        msgid, extra, fields = self.messages[name]
        payload = bytearray()
        for fname, ftype, length in fields:
            value = values.get(fname, [0] * length if length else 0)
            code = TYPE_FORMATS[ftype]
            payload += struct.pack("<" + (str(length) if length else "") + code, *(value if length else [value]))
        while len(payload) > 1 and payload[-1] == 0:  # MAVLink 2 trims trailing zeros
            payload.pop()
        header = bytes([len(payload), 0, 0, self.seq & 0xFF, 1, compid]) + struct.pack("<I", msgid)[:3]
        crc = x25(bytes([extra]), x25(header + payload))
        self.out += struct.pack(">Q", usec) + b"\xfd" + header + payload + struct.pack("<H", crc)
        self.seq += 1


def h520_tlog(folder, rng, message_set):
    messages = load_messages(message_set)
    expected = {"HEARTBEAT": 50, "SYS_STATUS": 124, "GPS_RAW_INT": 24, "ATTITUDE": 39,
                "GLOBAL_POSITION_INT": 104, "BATTERY_STATUS": 154}
    for name, extra in expected.items():
        assert messages[name][1] == extra, (name, messages[name][1])
    w = TlogWriter(messages)
    start = datetime(2019, 10, 2, 12, 1, 30, tzinfo=timezone.utc)
    t0 = int(start.timestamp() * 1e6)
    lat, lon = offset(*HOME, 120, 200)
    home_alt = 521.0
    height, heading, volt = 0.0, 30.0, 16.8
    duration, dt = 75.0, 0.25
    steps = int(duration / dt)
    for i in range(steps):
        sec = i * dt
        boot_ms = 183_000 + int(sec * 1000)
        usec = t0 + int(sec * 1e6) + rng.randint(0, 900)
        armed = 8 <= sec < 68
        target = 0 if not armed or sec > 60 else 30 + 10 * math.sin(sec / 9)
        height += max(-1.0, min(0.8, (target - height) * 0.1)) if armed else -height
        speed = 6.0 if 18 <= sec < 55 else 0.0
        heading = (heading + (4 if speed else 0) * dt) % 360
        if speed:
            lat, lon = offset(lat, lon, speed * dt * math.cos(math.radians(heading)),
                              speed * dt * math.sin(math.radians(heading)))
        volt -= (0.0035 if armed else 0.0002) * dt * 4
        if i % 4 == 0:
            w.send(usec, "HEARTBEAT", custom_mode=(3 << 16) if armed else (1 << 16), type=13, autopilot=12,
                   base_mode=(128 if armed else 0) | 29, system_status=4 if armed else 3, mavlink_version=3)
            w.send(usec + 150, "SYS_STATUS", onboard_control_sensors_present=0x3561FC2F,
                   onboard_control_sensors_enabled=0x3561FC2F, onboard_control_sensors_health=0x3561FC2F,
                   load=350 + rng.randint(0, 80), voltage_battery=int(volt * 1000),
                   current_battery=int((1250 if armed else 80) + rng.randint(-40, 40)),
                   battery_remaining=int(max(0, min(100, (volt - 14.0) / 2.8 * 100))), drop_rate_comm=0)
            cell = int(volt * 1000 / 4)
            w.send(usec + 300, "BATTERY_STATUS", id=0, battery_function=1, type=1, temperature=2850,
                   voltages=[cell, cell + 3, cell - 2, cell + 1] + [65535] * 6,
                   current_battery=int(1250 if armed else 80), current_consumed=int(sec * 12),
                   energy_consumed=-1, battery_remaining=int(max(0, min(100, (volt - 14.0) / 2.8 * 100))))
            w.send(usec + 450, "GPS_RAW_INT", time_usec=boot_ms * 1000, fix_type=3, lat=round(lat * 1e7),
                   lon=round(lon * 1e7), alt=int((home_alt + height) * 1000), eph=78, epv=112,
                   vel=int(speed * 100), cog=int(heading * 100), satellites_visible=16)
        w.send(usec + 600, "ATTITUDE", time_boot_ms=boot_ms, roll=rng.uniform(-0.05, 0.05),
               pitch=-0.08 * speed / 6 + rng.uniform(-0.02, 0.02), yaw=math.radians(heading if heading < 180 else heading - 360),
               rollspeed=rng.uniform(-0.02, 0.02), pitchspeed=rng.uniform(-0.02, 0.02), yawspeed=0.0)
        w.send(usec + 750, "GLOBAL_POSITION_INT", time_boot_ms=boot_ms, lat=round(lat * 1e7), lon=round(lon * 1e7),
               alt=int((home_alt + height) * 1000), relative_alt=int(height * 1000),
               vx=int(speed * 100 * math.cos(math.radians(heading))),
               vy=int(speed * 100 * math.sin(math.radians(heading))), vz=0, hdg=int(heading * 100))
    write(os.path.join(folder, "2019-10-02_12-01-30.tlog"), bytes(w.out))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "samples"),
                        help="the folder the sets are written into (default: samples/ of the repository)")
    parser.add_argument("--xml", default=MESSAGE_SET,
                        help="the MAVLink message set (default: third_party/mavlink/common.xml)")
    args = parser.parse_args()
    flight_log(os.path.join(args.out, "FlightLog"), random.Random(1))
    breeze_log(os.path.join(args.out, "Breeze"), random.Random(2))
    h501_log(os.path.join(args.out, "H501"), random.Random(3))
    h520_tlog(os.path.join(args.out, "H520"), random.Random(4), args.xml)


if __name__ == "__main__":
    main()
