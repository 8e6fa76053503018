// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/MeasurementList.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"
#include "engine/platform/LocalDateTime.h"

class GrowthStandard;
class InputField;
class KeepOrChange;
class Node;
class Text;

// The editor of one measurement of the current child, on its own (dialog) node: a value in
// the chosen unit and a date between the birth and today. OpenNew starts a new measurement
// (today preselected); Open a stored one, which can also be deleted after a confirmation
// naming its date and value. A value that cannot be stored is refused with `message`; one
// far outside what children of that age measure asks first (`ask`); a date that already has
// a measurement is pointed out before saving, since saving replaces it. After a change the
// growth screen (`reloadScreen`) is loaded again; a save or delete that fails changes nothing,
// keeps the typed value and says why on `saveError`.
class MeasurementEditor : public Element {
 public:
  std::string column = "height";
  Weak<Text> title;
  Weak<InputField> value;
  Weak<Text> dateText;
  Weak<Text> message;
  Weak<Text> saveError;
  Weak<Node> deleteButton;
  Weak<Node> deletePanel;
  Weak<Text> deleteQuestion;
  Weak<KeepOrChange> ask;
  std::function<const GrowthStandard*()> reference;
  std::string reloadScreen = "Growth";

  // The texts, in the app's language. `deleteQuestionText` holds "{date}" and "{value}";
  // `failedText` is said for a date outside the child's life.
  std::string addTitle, editTitle, unitText;
  std::string refusedText, failedText, replacesText, deleteQuestionText;

  void OpenNew();
  void Open(const Measurement& measurement);
  void PickDate();
  void SetDate(const LocalDateTime& date);
  void Save();
  void AskDelete();
  void ConfirmDelete();
  void CancelDelete();
  void Close();

  const LocalDateTime& Date() const { return date_; }
  const std::optional<Measurement>& Editing() const { return editing_; }

 private:
  void Show();
  void ShowDate();
  void Say(const std::string& text);
  // Runs one change of the list; false (and a message) when it failed.
  bool Change(const std::function<void(MeasurementList&)>& change);
  std::optional<double> TypedMetric() const;

  std::optional<Measurement> editing_;
  LocalDateTime date_;
};
