#pragma once

#include <map>
#include <string>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Prefs;

// The run-long service that picks the language and answers text look-ups by key. The
// language is chosen and its table loaded once, on creation; the table then stays as it is.
class LanguageManager : public Element {
 public:
  // "" for the default language, "_ro" for Romanian; also names the catalogue's text columns.
  std::string languageTag;
  static inline Weak<LanguageManager> instance;
  // When set, debuggingTag replaces the tag chosen from the device.
  bool debugging = false;
  std::string debuggingTag = "_ro";
  // The loaded table: key to text.
  std::map<std::string, std::string> fields;

  // The text stored under `key`, as stored. A key the table lacks takes the default
  // language's text, and failing that the key itself (logged once per key); never throws.
  const std::string& Get(const std::string& key) const;

  // Empties `fields` and loads the resource of `languageTag`, or the default resource when
  // that one does not exist; another language also loads the default texts as its fallback.
  // A line that is not UTF-8 or repeats a key is logged with the resource and line, and
  // skipped.
  void LoadLanguage();

  // What a label showing the current child's name shows: the preference "babyName" while a
  // child is chosen, else the text of `defaultTextKey`.
  std::string NameOrTitle(const Prefs& prefs, const std::string& defaultTextKey = "achievements") const;

  // The tag for a system language: "_ro" for Romanian, "" for every other language.
  static std::string TagFor(const std::string& systemLanguage);
  // The resource's name for a tag ("Languages/values_ro"); its file adds ".txt".
  static std::string ResourceName(const std::string& tag) { return "Languages/values" + tag; }
  // The resource the table came from, for messages; "" before loading.
  const std::string& LoadedFrom() const { return loadedFrom_; }

 protected:
  void OnCreate() override;

 private:
  std::string loadedFrom_;
  std::map<std::string, std::string> fallback_;
  mutable std::map<std::string, std::string> missing_;  // keys standing for their own text
};
