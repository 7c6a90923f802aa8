#pragma once
// The texts the banks' web interfaces and the monitor's answers give the
// boleto enumerations, both ways, and the decoder of the interleaved 2 of 5
// width patterns some banks return in place of the barcode digits.
//
// Text to value compares the whole text, case significant, nothing
// trimmed; when nothing matches, found is false and the first value of the
// table comes back. Nothing here raises but DecodificarI25.

#include <string>
#include <string_view>

#include "boleto/core/VidoZizaveTipos.h"

namespace vero::boleto {

enum class TMetodoHTTP : uint8_t { htPOST, htGET, htPATCH, htPUT, htDELETE };

TOperacao StrToOperacao(bool& found, std::string_view text);
std::string OperacaoToStr(TOperacao value);
TVozuCodigoJuros StrToCodigoJuros(bool& found, std::string_view text);
std::string CodigoJurosToStr(TVozuCodigoJuros value);
TVozuCodigoNegativacao StrToCodigoNegativacao(bool& found, std::string_view text);
TTipo_Pagamento StrToTipoPagamento(bool& found, std::string_view text);
std::string TipoPagamentoToStr(TTipo_Pagamento value);
TVozuAceiteTitulo StrToAceite(bool& found, std::string_view text);
std::string AceiteToStr(TVozuAceiteTitulo value);
std::string MetodoHTTPToStr(TMetodoHTTP value);
std::string TipoAmbienteWSToStr(TTipoAmbienteWS value);

// "<" and ">" dropped, then each whole block of five width letters (n, N,
// w, W) gives two digits; letters past the last whole block are ignored. An
// unknown block raises, naming it and its position counted from 1.
std::string DecodificarI25(std::string_view pattern);

}  // namespace vero::boleto
