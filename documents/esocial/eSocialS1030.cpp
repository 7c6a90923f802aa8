/*
 * Writes a job position to XML and loads it from INI through constant field tables. The data
 * groups nest three deep, dadosCargo, cargoPublico and leiCargo, and each writer passes the next
 * one as a callback so that the inner group lands inside the outer. The public-service part is
 * optional, and the law belongs to it, so both writing and reading reach the law only after
 * finding that part.
 */
#include "documents/esocial/eSocialS1030.h"

#include <utility>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s1030 {

using namespace grupos;
using namespace tabela;

namespace {

// The validity follows the code, from the shared period rows.
inline constexpr TDescricaoCampo<TIdeCargo> kIdeCargo[] = {
    ComIni(Linha<TIdeCargo>("codCargo", F::fcTexto, 1, 30, M, Membro<&TIdeCargo::codCargo>()), kTxt),
};

using DC = TDadosCargo;
// A missing codCBO key in the INI file is read as "1", while nmCargo has no such fallback.
inline constexpr TDescricaoCampo<DC> kDadosCargo[] = {
    ComIni(Linha<DC>("nmCargo", F::fcTexto, 1, 100, M, Membro<&DC::nmCargo>()), kTxt),
    ComIni(Linha<DC>("codCBO", F::fcTexto, 1, 6, M, Membro<&DC::codCBO>()), kTxt, "1"),
};

using CP = TCargoPublico;
inline constexpr TDescricaoCampo<CP> kCargoPublico[] = {
    ComIni(Linha<CP>("acumCargo", F::fcTexto, 1, 1, M, Cod<&CP::acumCargo, AcumCargoToStr, StrToAcumCargo>()), kCod,
           "1"),
    ComIni(Linha<CP>("contagemEsp", F::fcTexto, 1, 1, M,
                     Cod<&CP::contagemEsp, ContagemEspToStr, StrToContagemEsp>()),
           kCod, "1"),
    ComIni(Linha<CP>("dedicExcl", F::fcTexto, 1, 1, M, Cod<&CP::dedicExcl, SimNaoToStr, StrToSimNao>()), kCod, "S"),
};

using LC = TLeiCargo;
// The law's date is a full ten-character date, unlike the validity, and its INI fallback is the
// text "0".
inline constexpr TDescricaoCampo<LC> kLeiCargo[] = {
    ComIni(Linha<LC>("nrLei", F::fcTexto, 1, 12, M, Membro<&LC::nrLei>()), kTxt),
    ComIni(Linha<LC>("dtLei", F::fcData, 10, 10, M, Data<&LC::dtLei>()), TTipoIni::Data, "0"),
};

}  // namespace

// Uses the period variant of the group writer, since kIdeCargo holds the code alone; the INI
// reader below must use the matching variant, or the validity would be lost.
void TEvtTabCargo::GerarIdeCargo(TGruposeSocial& AGrupos) {
  GerarIdentificacaoPeriodo(AGrupos, "ideCargo", infoCargo.ideCargo, kIdeCargo);
}

void TEvtTabCargo::GerarDadosCargo(TGruposeSocial& AGrupos) {
  GerarGrupoCampos(AGrupos, "dadosCargo", std::as_const(infoCargo.dadosCargo()), kDadosCargo,
                   [&] { GerarCargoPublico(AGrupos); });
}

void TEvtTabCargo::GerarCargoPublico(TGruposeSocial& AGrupos) {
  const TDadosCargo& dados = infoCargo.dadosCargo();
  // Tested on a const reference before the part is used; a position outside public service ends
  // here, and the law is not written either.
  if (!dados.cargoPublicoInst()) return;
  GerarGrupoCampos(AGrupos, "cargoPublico", dados.cargoPublico(), kCargoPublico, [&] { GerarLeiCargo(AGrupos); });
}

// Relies on its caller having checked that the public-service part exists; as_const selects the
// read-only accessors on the way down to the law.
void TEvtTabCargo::GerarLeiCargo(TGruposeSocial& AGrupos) {
  GerarGrupoCampos(AGrupos, "leiCargo", std::as_const(infoCargo.dadosCargo()).cargoPublico().leiCargo, kLeiCargo);
}

void TEvtTabCargo::LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) {
  LerIdentificacaoPeriodoIni(AIni, "ideCargo", infoCargo.ideCargo, kIdeCargo);
}

void TEvtTabCargo::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  TDadosCargo& dados = infoCargo.dadosCargo();
  LerCamposIni(AIni, "dadosCargo", dados, kDadosCargo);
  // The law is read only with the public-service section it belongs to.
  if (SecaoIniPresente(AIni, "cargoPublico", "acumCargo")) {
    // Calling the accessor on the non-const data is what brings the part into the model, so it
    // must stay inside the test: otherwise cargoPublicoInst() could report a part the INI file
    // never had.
    TCargoPublico& publico = dados.cargoPublico();
    LerCamposIni(AIni, "cargoPublico", publico, kCargoPublico);
    LerCamposIni(AIni, "leiCargo", publico.leiCargo, kLeiCargo);
  }
}

}  // namespace vero::documents::esocial::s1030
