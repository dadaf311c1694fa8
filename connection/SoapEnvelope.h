// The body of every request to the game server: a SOAP 1.2 envelope holding one method element with one
// element per parameter, every value written as escaped character data.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace connection {

// One parameter: its name and its value as text (numbers in decimal).
using Param = std::pair<std::string, std::string>;
// The parameters of a request in the order they are written; most requests have one group, "auth" five.
using ParamGroup = std::vector<Param>;
using Params = std::vector<ParamGroup>;

// Parameters named `id` or `level` are typed as integers, every other one as a string.
bool isIntegerParam(const std::string& name);

// The envelope of `method` with `params`; the method element declares `methodNamespace` as its default.
std::string soapEnvelope(const std::string& method, const Params& params, const std::string& methodNamespace);

}  // namespace connection
