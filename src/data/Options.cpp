#include "data/Options.h"

#include "data/TextFileWrite.h"

void Options::Read(FieldReader& fields) {
  for (int* value :
       {&sound, &music, &usestop, &userabbit, &reward, &showcorrect, &onecontact, &extraframe}) {
    fields.Int(*value);
  }
  for (int& enabled : gameEnabled) fields.Int(enabled);
  fields.Int(scantime);
  // Every screen scans with it: a hand-edited step of hours, or of no time,
  // would leave a one-switch user stuck or racing.
  if (scantime < kShortestScan || scantime > kLongestScan) scantime = Options().scantime;
  fields.Real(realSetting);
  // Files from before the visual aid and the senior pictures end here.
  visual = 0;
  senior = 0;
  fields.Int(visual);
  fields.Int(senior);
}

void Options::Write(CTextFileWrite& file) const {
  auto line = [&file](int value) {
    file.WriteNumber(value);
    file.WriteEndLine();
  };
  for (int value :
       {sound, music, usestop, userabbit, reward, showcorrect, onecontact, extraframe}) {
    line(value);
  }
  for (int enabled : gameEnabled) line(enabled);
  line(scantime);
  file.WriteReal(realSetting);
  file.WriteEndLine();
  line(visual);
  line(senior);
}
