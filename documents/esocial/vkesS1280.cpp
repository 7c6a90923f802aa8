/*
 * Writes up to four optional groups of one event and reads them from an INI file. Calling a
 * group's accessor creates it, so the writer first asks the matching Inst method, and the reader
 * touches three of the groups only when the INI holds something for them. Whether a group is
 * written then depends on its content as well as its existence.
 */
#include "documents/esocial/vkesS1280.h"

#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::esocial::s1280 {

using namespace grupos;

namespace {

// These three short names are INI types, not XML formats as in the sibling events, so the formats
// below are spelled out in full.
constexpr TTipoIni C = TTipoIni::Codigo;
constexpr TTipoIni N = TTipoIni::Numero;
constexpr TTipoIni T = TTipoIni::Texto;

using SP = TInfoSubstPatr;
inline constexpr TDescricaoCampo<SP> kInfoSubstPatr[] = {
    ComIni(Linha<SP>("indSubstPatr", F::fcTexto, 1, 1, M, Cod<&SP::indSubstPatr, IndSubstPatrToStr, StrToIndSubstPatr>()),
           C, "1"),
    ComIni(Linha<SP>("percRedContrib", F::fcDecimal2, 1, 5, M, Membro<&SP::percRedContrib>()), N),
};

using OP = TInfoSubstPatrOpPortItem;
// The layout asks for exactly 30 characters: a shorter code is written
// with its alert.
inline constexpr TDescricaoCampo<OP> kInfoSubstPatrOpPort[] = {
    ComIni(Linha<OP>("codLotacao", F::fcTexto, 30, 30, M, Membro<&OP::codLotacao>()), T),
    CampoIni<OP>("cnpjOpPortuario", T, Membro<&OP::cnpjOpPortuario>()),
};

using AC = TInfoAtivConcom;
inline constexpr TDescricaoCampo<AC> kInfoAtivConcom[] = {
    ComIni(Linha<AC>("fatorMes", F::fcDecimal2, 1, 5, M, Membro<&AC::fatorMes>()), N),
    ComIni(Linha<AC>("fator13", F::fcDecimal2, 1, 5, M, Membro<&AC::fator13>()), N),
};

using PT = TinfoPercTransf11096;
// Has no INI side and a null setter, so it must be used for writing only. LerDadosIni reads the
// value by hand because it accepts two key names.
inline constexpr TDescricaoCampo<PT> kInfoPercTransf11096[] = {
    Linha<PT>("percTransf", F::fcTexto, 1, 1, M,
              {[](const PT &p) { return TVariant(std::to_string(p.percTransf)); }, nullptr}),
};

// N is the table's row count, deduced from the array, and hides the INI type N declared above.
template <typename G, size_t N>
void GerarGrupoCampos(TGerador &AGerador, std::string_view ATag, const G &AGrupo,
                      const TDescricaoCampo<G> (&ACampos)[N]) {
  AGerador.GerarGrupo(ATag);
  GerarCampos(AGerador, AGrupo, ACampos);
  AGerador.GerarGrupo("/" + std::string(ATag));
}

}  // namespace

void TEvtInfoComplPer::GerarDados(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  // The layout's order, not the fields'.
  if (infoSubstPatrInst() && infoSubstPatr().indSubstPatr != tpIndSubstPatr::ispNenhum)
    GerarGrupoCampos(g, "infoSubstPatr", infoSubstPatr(), kInfoSubstPatr);
  if (infoSubstPatrOpPortInst()) {
    for (const TInfoSubstPatrOpPortItem &i : infoSubstPatrOpPort())
      GerarGrupoCampos(g, "infoSubstPatrOpPort", i, kInfoSubstPatrOpPort);
    AGrupos.AlertaLimite(infoSubstPatrOpPort().Count(), 9999, "infoSubstPatrOpPort", "Lista de Operadores Portuarios");
  }
  // Reading an INI always creates this group, so the second half of the condition decides. A
  // fatorMes other than 0 opens it; fator13 alone does not, unless indAtivConcom is iacAtivConcom.
  if (infoAtivConcomInst() && (indAtivConcom == tpIndAtivConcom::iacAtivConcom || infoAtivConcom().fatorMes != 0))
    GerarGrupoCampos(g, "infoAtivConcom", infoAtivConcom(), kInfoAtivConcom);
  if (infoPercTransf11096Inst() && infoPercTransf11096().percTransf > 0)
    GerarGrupoCampos(g, "infoPercTransf11096", infoPercTransf11096(), kInfoPercTransf11096);
}

void TEvtInfoComplPer::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  // Without this guard the accessor would create the group and the default "1" would be read as a
  // real code, for an event that never mentioned it.
  if (SecaoIniPresente(AIni, "infoSubstPatr", "indSubstPatr"))
    LerCamposIni(AIni, "infoSubstPatr", infoSubstPatr(), kInfoSubstPatr);

  // The list is created inside the callback, so an INI without such sections leaves it absent.
  LerSecoesNumeradasIni(AIni, "infoSubstPatrOpPort", 4, "codLotacao", [&](const std::string &secao, const std::string &) {
    LerCamposIni(AIni, secao, infoSubstPatrOpPort().New(), kInfoSubstPatrOpPort);
  });

  // Made even without its section: a caller that sets indAtivConcom gets
  // the group.
  LerCamposIni(AIni, "infoAtivConcom", infoAtivConcom(), kInfoAtivConcom);

  // The shorter key wins when present.
  const std::string percTransf = AIni.ReadString("infoPercTransf11096", "percTransf", "");
  // The first value serves as the default of this read: with only percTransf=2 present, valor is
  // "2". A blank result creates no group; text that is no number creates one with 0, which
  // GerarDados leaves out.
  const std::string valor = AIni.ReadString("infoPercTransf11096", "percTrans", percTransf);
  if (!vero::rtl::Trim(valor).empty()) infoPercTransf11096().percTransf = vero::rtl::StrToIntDef(valor, 0);
}

}  // namespace vero::documents::esocial::s1280
