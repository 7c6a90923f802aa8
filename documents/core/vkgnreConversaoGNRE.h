#pragma once
// Codes of the GNRE family (national collection guides of state taxes):
// schemas, the service layouts with their service names, the layout version
// and the guide type of layout 2.00.
//
// Converters over parallel lists: XxxToStr gives "" for a value without
// code; StrToXxx(ok, text) ignores letter case, never raises and gives
// ok = false and the list's first value for an unknown text.

#include <cstdint>
#include <string>
#include <string_view>

namespace vero::documents::vkgnreConversaoGNRE {

enum class TSchemaGNRE : uint8_t { schErro, schGNRE, schretGNRE, schprocGNRE, schconsReciGNRE };

// Batch reception, batch result and the States' configuration query.
enum class TLayOutGNRE : uint8_t { LayGNRERecepcao, LayGNRERetRecepcao, LayGNREConsultaConfigUF };

enum class TVersaoGNRE : uint8_t { ve100, ve200 };

// Guide type of layout 2.00 (tipoGnre, INI key tipoGNRe): one payment,
// several documents of origin, several revenue codes.
enum class TTipoGNRE : uint8_t { tgSimples, tgMultiplosDocOrigem, tgMultiplasReceitas };

// The value's name without "sch" ("consReciGNRE").
std::string SchemaGNREToStr(TSchemaGNRE valor);
std::string LayOutGNREToServico(TLayOutGNRE valor);
TLayOutGNRE ServicoToLayOutGNRE(bool& ok, std::string_view servico);
TSchemaGNRE LayOutGNREToSchema(TLayOutGNRE valor);

TVersaoGNRE StrToVersaoGNRE(bool& ok, std::string_view texto);
double VersaoGNREToDbl(TVersaoGNRE valor);

std::string TipoGNREToStr(TTipoGNRE valor);
TTipoGNRE StrToTipoGNRE(bool& ok, std::string_view texto);

}  // namespace vero::documents::vkgnreConversaoGNRE
