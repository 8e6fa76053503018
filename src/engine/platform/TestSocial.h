// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Social.h"

// The social layer for tests. It records every request and answers none by itself: the test
// sets the state it wants and completes the recorded callbacks with the results it scripts
// (or with none), so every callback path can be driven.
class TestSocial : public Social {
 public:
  struct LoginRequest {
    bool publish = false;
    std::vector<std::string> permissions;
    ResultCallback callback;
  };
  struct ShareRequest {
    std::string contentUrl, contentTitle, contentDescription, photoUrl;
    ShareCallback callback;
  };

  // Scripted state.
  bool initialised = false;
  bool loggedIn = false;
  std::optional<AccessToken> token;
  bool completeInitAtOnce = true;  // when false, call initComplete() yourself

  // What the app asked for.
  int initCalls = 0;
  int logOutCalls = 0;
  InitCallback initComplete;
  HideCallback hideApp;
  std::vector<LoginRequest> logins;
  std::vector<ShareRequest> shares;

  void Init(InitCallback onInitComplete, HideCallback onHideApp) override {
    ++initCalls;
    initComplete = std::move(onInitComplete);
    hideApp = std::move(onHideApp);
    if (completeInitAtOnce) {
      initialised = true;
      if (initComplete) initComplete();
    }
  }
  bool IsInitialized() const override { return initialised; }
  bool IsLoggedIn() const override { return loggedIn; }
  std::optional<AccessToken> CurrentAccessToken() const override { return token; }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, ResultCallback callback) override {
    logins.push_back({false, permissions, std::move(callback)});
  }
  void LogInWithPublishPermissions(const std::vector<std::string>& permissions, ResultCallback callback) override {
    logins.push_back({true, permissions, std::move(callback)});
  }
  void LogOut() override {
    ++logOutCalls;
    loggedIn = false;
  }
  void ShareLink(const std::string& contentUrl, const std::string& contentTitle, const std::string& contentDescription,
                 const std::string& photoUrl, ShareCallback callback) override {
    shares.push_back({contentUrl, contentTitle, contentDescription, photoUrl, std::move(callback)});
  }
};
