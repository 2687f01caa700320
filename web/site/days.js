// Dates of the player's local calendar, from the page's own clock: the module's clock would wrap in
// 2038.
export const isoDate = (year, month, day) =>
  `${String(year).padStart(4, '0')}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`;

export function today(now = new Date()) {
  const parts = { year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() };
  return { ...parts, iso: isoDate(parts.year, parts.month, parts.day) };
}

// Days from 1 January 1970, counted on the calendar alone, in years that start in March so that
// the leap day ends one.
export function dayNumber(iso) {
  const month = +iso.slice(5, 7);
  const year = +iso.slice(0, 4) - (month <= 2 ? 1 : 0);
  const era = Math.floor(year / 400);
  const yearOfEra = year - era * 400;
  const dayOfYear = Math.floor((153 * (month + (month > 2 ? -3 : 9)) + 2) / 5) + +iso.slice(8, 10) - 1;
  const dayOfEra = yearOfEra * 365 + Math.floor(yearOfEra / 4) - Math.floor(yearOfEra / 100) + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// "26 December 2026".
export function dateName(iso) {
  const date = new Date(0);
  date.setUTCFullYear(+iso.slice(0, 4), +iso.slice(5, 7) - 1, +iso.slice(8, 10));
  return date.toLocaleDateString('en-GB', { day: 'numeric', month: 'long', year: 'numeric', timeZone: 'UTC' });
}

// Milliseconds until the next local midnight, when the next day's puzzle opens.
export function untilTomorrow(now = new Date()) {
  const next = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1);
  return next.getTime() - now.getTime();
}

// "3:12", "1:02:03".
export function clockText(seconds) {
  const whole = Math.max(0, Math.floor(seconds));
  const [hours, minutes, rest] = [Math.floor(whole / 3600), Math.floor(whole / 60) % 60, whole % 60];
  const pad = (value) => String(value).padStart(2, '0');
  return hours ? `${hours}:${pad(minutes)}:${pad(rest)}` : `${minutes}:${pad(rest)}`;
}
