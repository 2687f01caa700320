/// @file
/// @brief ZARNEL_API, the mark of what the shared library exports.
///
/// The libraries are built with their symbols hidden; only what carries this mark is seen by the
/// programs that link them. In a static library it changes nothing.
#pragma once

/// Marks a class or function as part of the library's interface.
#define ZARNEL_API __attribute__((visibility("default")))
