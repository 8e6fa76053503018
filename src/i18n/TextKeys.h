// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <span>

#include "i18n/TextKey.h"

// Every text key the app asks for, in one list. Code names a key as TextKeys::appName; the
// resource check makes sure both shipped languages hold exactly these keys and that each
// one is named somewhere in the app.
struct TextKeys {
  // child overview
  static constexpr TextKey preAge{"preAge"};
  // The string in braces is what the language table is searched for; the constant's own name
  // matters only to the compiler. Changing the string also means changing the entry in
  // Languages/values.txt and Languages/values_ro.txt, and the plain string that OfCode repeats in
  // TextKeys.cpp.
  static constexpr TextKey postAgeSingle{"postAgeSingle"};
  // A TextKey is a view of a string literal, which lives for the whole run, so keys can be copied
  // and kept freely.
  static constexpr TextKey postAgeMulti{"postAgeMulti"};
  static constexpr TextKey preHeight{"preHeight"};
  static constexpr TextKey postHeightMetric{"postHeightMetric"};
  static constexpr TextKey postHeightImp{"postHeightImp"};
  static constexpr TextKey preWeight{"preWeight"};
  static constexpr TextKey postWeightKg{"postWeightKg"};
  static constexpr TextKey postWeightLbs{"postWeightLbs"};
  static constexpr TextKey preAchievement{"preAchievement"};
  static constexpr TextKey postAchievementSingle{"postAchievementSingle"};
  static constexpr TextKey postAchievementMulti{"postAchievementMulti"};
  // LanguageManager gives texts as stored and does not change their letter case, so month and
  // monthCapital are entries of their own.
  static constexpr TextKey month{"month"};
  static constexpr TextKey ageCaption{"ageCaption"};
  static constexpr TextKey heightLabel{"heightLabel"};
  static constexpr TextKey weightLabel{"weightLabel"};
  static constexpr TextKey milestonesButton{"milestonesButton"};
  static constexpr TextKey growthButton{"growthButton"};
  // children list, milestone check-off, the name label's title
  static constexpr TextKey monthCapital{"monthCapital"};
  static constexpr TextKey completed{"completed"};
  // The default title of NameSetter and NameOrTitle, shown in place of the child's name while the
  // preference "loadId" is -1.
  static constexpr TextKey achievements{"achievements"};
  // units
  static constexpr TextKey cm{"cm"};
  // Look-ups match the whole key and its letter case, so an entry "In" in the resource would not
  // serve this key.
  static constexpr TextKey in{"in"};
  static constexpr TextKey kg{"kg"};
  static constexpr TextKey lbs{"lbs"};
  // start screen
  static constexpr TextKey appName{"appName"};
  // A start screen label can be built before the language service has loaded. KeyText::Lookup then
  // gives the key itself, here "tagline", and a KeyText on the node sets the label again before
  // its first frame; TextOf would give an empty text.
  static constexpr TextKey tagline{"tagline"};
  // main screen
  static constexpr TextKey yourChildren{"yourChildren"};
  static constexpr TextKey emptyTitle{"emptyTitle"};
  static constexpr TextKey emptyHint{"emptyHint"};
  static constexpr TextKey addChild{"addChild"};
  static constexpr TextKey dataUnusable{"dataUnusable"};
  // add-child form
  static constexpr TextKey newChild{"newChild"};
  static constexpr TextKey childNameLabel{"childNameLabel"};
  static constexpr TextKey childNamePlaceholder{"childNamePlaceholder"};
  static constexpr TextKey birthDateLabel{"birthDateLabel"};
  static constexpr TextKey pickDate{"pickDate"};
  static constexpr TextKey sexLabel{"sexLabel"};
  static constexpr TextKey boy{"boy"};
  static constexpr TextKey girl{"girl"};
  // A key has one text per language, whichever screen shows it. A second "save=" line in the
  // resource is reported and skipped, and the first text stays.
  static constexpr TextKey save{"save"};
  // delete confirmation
  static constexpr TextKey deleteTitle{"deleteTitle"};
  static constexpr TextKey deleteBody{"deleteBody"};
  static constexpr TextKey deleteChild{"deleteChild"};
  // dialogs and the date picker
  static constexpr TextKey cancel{"cancel"};
  // PickerTexts puts this text on the date picker's confirm button, so a new wording shows there
  // too.
  static constexpr TextKey ok{"ok"};
  // Blanks before the "=" belong to the key: a resource line "close =X" defines "close " with a
  // blank at its end, and a look-up of "close" misses it.
  static constexpr TextKey close{"close"};
  // One text holding all the weekday names, Monday first, with commas between them. PickerTexts
  // cuts it at each comma and keeps blanks, so the names follow the commas directly; a name cannot
  // contain a comma itself.
  static constexpr TextKey pickerWeekdays{"pickerWeekdays"};
  // settings
  static constexpr TextKey settings{"settings"};
  static constexpr TextKey optLength{"optLength"};
  static constexpr TextKey optWeight{"optWeight"};
  static constexpr TextKey optSound{"optSound"};
  // After a switch, the TranstatedText labels in the tree are told to read their texts again. A
  // string fetched earlier through TextOf is a copy and stays in the old language until it is
  // built anew.
  static constexpr TextKey optLanguage{"optLanguage"};
  static constexpr TextKey on{"on"};
  static constexpr TextKey off{"off"};
  // disclaimer
  static constexpr TextKey disclaimerTitle{"disclaimerTitle"};
  // An entry takes exactly one line of the resource, so a line break inside a longer text is
  // written there as a backslash and an "n".
  static constexpr TextKey disclaimerBody{"disclaimerBody"};
  static constexpr TextKey disclaimerOk{"disclaimerOk"};
  // sharing and the rate prompt
  static constexpr TextKey share{"share"};
  static constexpr TextKey login{"login"};
  static constexpr TextKey rateTitle{"rateTitle"};
  // Only the first "=" of a resource line ends the key, so the text after it may contain more of
  // them.
  static constexpr TextKey rateBody{"rateBody"};
  static constexpr TextKey rateYes{"rateYes"};
  static constexpr TextKey rateLater{"rateLater"};
  // growth screen
  static constexpr TextKey growthTitle{"growthTitle"};
  static constexpr TextKey growthHeight{"growthHeight"};
  static constexpr TextKey growthWeight{"growthWeight"};
  static constexpr TextKey growthEdit{"growthEdit"};
  static constexpr TextKey growthTypeValue{"growthTypeValue"};
  static constexpr TextKey growthAgeAxis{"growthAgeAxis"};
  static constexpr TextKey growthCredit{"growthCredit"};
  static constexpr TextKey growthNoReference{"growthNoReference"};
  // failures said to the parent: a save, the data file, a second copy, the WHO tables
  static constexpr TextKey saveFailedBefore{"saveFailedBefore"};
  static constexpr TextKey saveFailedAfter{"saveFailedAfter"};
  static constexpr TextKey saveReasonDiskFull{"saveReasonDiskFull"};
  static constexpr TextKey saveReasonReadOnly{"saveReasonReadOnly"};
  static constexpr TextKey saveReasonBusy{"saveReasonBusy"};
  static constexpr TextKey saveReasonIo{"saveReasonIo"};
  static constexpr TextKey saveReasonDamaged{"saveReasonDamaged"};
  // If the Romanian table lacks one of these, Get shows the English text without logging it; a log
  // line appears only when both tables lack the key.
  static constexpr TextKey saveReasonOther{"saveReasonOther"};
  static constexpr TextKey alreadyRunning{"alreadyRunning"};
  static constexpr TextKey dataMissing{"dataMissing"};
  static constexpr TextKey dataNoPermission{"dataNoPermission"};
  static constexpr TextKey dataDamaged{"dataDamaged"};
  static constexpr TextKey dataNotPebblory{"dataNotPebblory"};
  static constexpr TextKey dataKept{"dataKept"};
  static constexpr TextKey startEmpty{"startEmpty"};
  static constexpr TextKey dataReadOnly{"dataReadOnly"};
  // While the WHO tables are not loaded, Plausibility still judges values, by its fixed limits of
  // 30 to 150 cm and 0.5 to 60 kg.
  static constexpr TextKey growthDamagedReference{"growthDamagedReference"};
  // measurements a parent can correct, editing a child, born early
  static constexpr TextKey measurementsTitle{"measurementsTitle"};
  static constexpr TextKey measurementAdd{"measurementAdd"};
  static constexpr TextKey measurementsNone{"measurementsNone"};
  static constexpr TextKey measurementAddTitle{"measurementAddTitle"};
  static constexpr TextKey measurementEditTitle{"measurementEditTitle"};
  static constexpr TextKey measurementValue{"measurementValue"};
  static constexpr TextKey measurementDate{"measurementDate"};
  // Plausibility gives Refused for values such as 0 or NaN, of which nothing is stored; that
  // differs from the question below, where the parent decides.
  static constexpr TextKey measurementRefused{"measurementRefused"};
  static constexpr TextKey measurementFailed{"measurementFailed"};
  static constexpr TextKey measurementReplaces{"measurementReplaces"};
  static constexpr TextKey measurementDeleteTitle{"measurementDeleteTitle"};
  static constexpr TextKey measurementDeleteQuestion{"measurementDeleteQuestion"};
  // Goes with the FarOutside verdict of Plausibility, after which the parent may still keep the
  // value. Without WHO tables a weight of 60.5 kg is such a case.
  static constexpr TextKey plausibleQuestion{"plausibleQuestion"};
  static constexpr TextKey plausibleKeep{"plausibleKeep"};
  static constexpr TextKey plausibleChange{"plausibleChange"};
  static constexpr TextKey childHeightToday{"childHeightToday"};
  static constexpr TextKey childWeightToday{"childWeightToday"};
  static constexpr TextKey childGestation{"childGestation"};
  static constexpr TextKey childGestationRange{"childGestationRange"};
  static constexpr TextKey birthInFuture{"birthInFuture"};
  static constexpr TextKey birthAfterMeasurement{"birthAfterMeasurement"};
  static constexpr TextKey editChildTitle{"editChildTitle"};
  static constexpr TextKey correctedMonths{"correctedMonths"};
  // One letter apart from correctedMonths. Mixing the two up compiles and logs nothing, as both
  // keys are on the list; only the wording on the screen is wrong.
  static constexpr TextKey correctedMonth{"correctedMonth"};
  static constexpr TextKey growthCorrectedAgeAxis{"growthCorrectedAgeAxis"};
  // growth chart: percentile words, measured date, notes
  // "{0}" in these texts stands for the ordinal or the date
  static constexpr TextKey growthPercentileWords{"growthPercentileWords"};
  // With FillIn, "Measured {0}" and the date "3 May" give "Measured 3 May". A text that has lost
  // its "{0}" still shows the date, put at the end after a blank.
  static constexpr TextKey growthMeasured{"growthMeasured"};
  static constexpr TextKey growthBeyondWho{"growthBeyondWho"};
  static constexpr TextKey growthFirstHint{"growthFirstHint"};
  // Texts are not trimmed when the resource is read, so blanks around the separator have to be
  // part of its entry.
  static constexpr TextKey growthTitleSeparator{"growthTitleSeparator"};
  // the data controls: export, backup and restore
  static constexpr TextKey exportData{"exportData"};
  static constexpr TextKey backUp{"backUp"};
  static constexpr TextKey restore{"restore"};
  static constexpr TextKey exportDone{"exportDone"};
  static constexpr TextKey exportFailed{"exportFailed"};
  static constexpr TextKey backupDone{"backupDone"};
  static constexpr TextKey backupFailed{"backupFailed"};
  static constexpr TextKey restoreTitle{"restoreTitle"};
  static constexpr TextKey restoreNone{"restoreNone"};
  static constexpr TextKey restoreUnreadable{"restoreUnreadable"};
  static constexpr TextKey restoreAsk{"restoreAsk"};
  static constexpr TextKey restoreRefused{"restoreRefused"};
  // the report for the paediatrician
  static constexpr TextKey report{"report"};
  static constexpr TextKey reportWritten{"reportWritten"};
  static constexpr TextKey reportFailed{"reportFailed"};
  static constexpr TextKey reportTitle{"reportTitle"};
  static constexpr TextKey reportAge{"reportAge"};
  static constexpr TextKey reportAgeShort{"reportAgeShort"};
  static constexpr TextKey reportDate{"reportDate"};
  static constexpr TextKey reportDateColumn{"reportDateColumn"};
  static constexpr TextKey reportPercentile{"reportPercentile"};
  static constexpr TextKey reportMeasurements{"reportMeasurements"};
  static constexpr TextKey reportNoMeasurements{"reportNoMeasurements"};
  static constexpr TextKey reportMilestones{"reportMilestones"};
  static constexpr TextKey reportReachedCount{"reportReachedCount"};
  static constexpr TextKey reportNotYet{"reportNotYet"};
  static constexpr TextKey reportNoMilestones{"reportNoMilestones"};
  static constexpr TextKey reportPage{"reportPage"};
  static constexpr TextKey reportCorrectedAge{"reportCorrectedAge"};
  // what the parent is told of a sign-in or a share, on the toast
  static constexpr TextKey toastSignedIn{"toastSignedIn"};
  static constexpr TextKey toastSignedOut{"toastSignedOut"};
  static constexpr TextKey toastSignInUnavailable{"toastSignInUnavailable"};
  static constexpr TextKey toastSignInCancelled{"toastSignInCancelled"};
  // A line whose bytes are not valid UTF-8 is skipped on loading. A Romanian text saved in another
  // encoding can therefore turn up in English.
  static constexpr TextKey toastSignInFailed{"toastSignInFailed"};
  static constexpr TextKey toastShared{"toastShared"};
  static constexpr TextKey toastSharePageOpen{"toastSharePageOpen"};
  static constexpr TextKey toastSharePageFailed{"toastSharePageFailed"};
  static constexpr TextKey toastShareLogInFirst{"toastShareLogInFirst"};
  static constexpr TextKey toastShareCancelled{"toastShareCancelled"};
  static constexpr TextKey toastShareFailed{"toastShareFailed"};
  static constexpr TextKey toastShareBadLink{"toastShareBadLink"};
  // the undo of an unmarked milestone
  static constexpr TextKey unmarked{"unmarked"};
  static constexpr TextKey undo{"undo"};
  // a weight in pounds and ounces on the growth screen
  static constexpr TextKey lbShort{"lbShort"};
  // PoundsOunces::Text puts the blanks around its unit words itself, as in "19 lb 10 oz", so a
  // unit word needs none of its own.
  static constexpr TextKey ozShort{"ozShort"};

  // The keys above, each once.
  static std::span<const TextKey> All();
};
