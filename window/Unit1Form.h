// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#pragma once

#include "forms/Form.h"

// Unit1.ui, the window's form description, in the form the build's back end reads it.
extern const forms::TFormDescription Unit1Form;
