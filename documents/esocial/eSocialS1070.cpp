/*
 * Writes and reads one process entry, whose data group nests an optional court group and a list of
 * suspensions. Field tables cover the flat fields, while GerarDadosProc and LerDadosIni handle the
 * nesting. The writer leaves out nested parts that do not exist, so the INI reader creates them
 * only when their sections are present.
 */
#include "documents/esocial/eSocialS1070.h"

#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s1070 {

using namespace grupos;
using namespace tabela;

namespace {

// The city code written as the text of its digits, so a zero still shows.
constexpr TMembroCampo<TDadosProcJud> CodMunicTexto() {
  // For example, 3550308 becomes "3550308", the seven characters its row asks for, and 0 becomes
  // "0". Reading turns the text back into an integer.
  return {[](const TDadosProcJud& g) { return TVariant(std::to_string(g.codMunic)); },
          [](TDadosProcJud& g, const TVariant& v) { g.codMunic = v.AsInteger(); }};
}

using IP = TIdeProcesso;
inline constexpr TDescricaoCampo<IP> kIdeProcesso[] = {
    ComIni(Linha<IP>("tpProc", F::fcTexto, 1, 1, M, Cod<&IP::tpProc, TpProcToStr, StrToTpProc>()), kCod, "1"),
    ComIni(Linha<IP>("nrProc", F::fcTexto, 1, 21, M, Membro<&IP::nrProc>()), kTxt),
    ComIni(Linha<IP>("iniValid", F::fcTexto, 7, 7, M, Membro<&IP::iniValid>()), kTxt),
    ComIni(Linha<IP>("fimValid", F::fcTexto, 7, 7, O, Membro<&IP::fimValid>()), kTxt),
};

// observacao has no INI key.
using DP = TDadosProc;
// The two indicators are written as numbers through CodNumero, unlike the codes elsewhere here
// that go out as text through Cod. Since observacao lacks ComIni, an INI read leaves its value as
// it was.
inline constexpr TDescricaoCampo<DP> kDadosProc[] = {
    ComIni(Linha<DP>("indAutoria", F::fcInteiro, 1, 1, M,
                     CodNumero<&DP::indAutoria, IndAutoriaToStr, StrToIndAutoria>()),
           kCod, "1"),
    ComIni(Linha<DP>("indMatProc", F::fcInteiro, 1, 2, M,
                     CodNumero<&DP::indMatProc, IndMatProcToStr, StrToIndMatProc>()),
           kCod, "1"),
    Linha<DP>("observacao", F::fcTexto, 1, 255, O, Membro<&DP::observacao>()),
};

using PJ = TDadosProcJud;
// codMunic is text in the XML but an integer in the INI file, so its two descriptions differ on
// purpose.
inline constexpr TDescricaoCampo<PJ> kDadosProcJud[] = {
    ComIni(Linha<PJ>("ufVara", F::fcTexto, 2, 2, M, Membro<&PJ::ufVara>()), kTxt, {}, "UfVara"),
    ComIni(Linha<PJ>("codMunic", F::fcTexto, 7, 7, M, CodMunicTexto()), TTipoIni::Inteiro, "0"),
    ComIni(Linha<PJ>("idVara", F::fcTexto, 1, 4, M, Membro<&PJ::idVara>()), kTxt),
};

using IS = TInfoSuspCollectionItem;
// indSusp needs a two-character code, so its INI default is "01" and not "1".
inline constexpr TDescricaoCampo<IS> kInfoSusp[] = {
    ComIni(Linha<IS>("codSusp", F::fcTexto, 1, 14, M, Membro<&IS::codSusp>()), kTxt),
    ComIni(Linha<IS>("indSusp", F::fcTexto, 2, 2, M, Cod<&IS::indSusp, IndSuspToStr, StrToIndSusp>()), kCod, "01"),
    ComIni(Linha<IS>("dtDecisao", F::fcData, 10, 10, M, Data<&IS::dtDecisao>()), TTipoIni::Data, "0"),
    ComIni(Linha<IS>("indDeposito", F::fcTexto, 1, 1, M, Cod<&IS::indDeposito, SimNaoToStr, StrToSimNao>()), kCod,
           "S"),
};

}  // namespace

void TEvtTabProcesso::GerarIdeProcesso(TGruposeSocial& AGrupos) {
  GerarGrupoCampos(AGrupos, "ideProcesso", infoProcesso.ideProcesso, kIdeProcesso);
}

// The callback places the court group and then the suspensions inside dadosProc; called after the
// group instead, they would end up beside it.
void TEvtTabProcesso::GerarDadosProc(TGruposeSocial& AGrupos) {
  GerarGrupoCampos(AGrupos, "dadosProc", infoProcesso.dadosProc(), kDadosProc, [&] {
    GerarDadosProcJud(AGrupos);
    GerarInfoSusp(AGrupos);
  });
}

void TEvtTabProcesso::GerarDadosProcJud(TGruposeSocial& AGrupos) {
  const TDadosProc& d = infoProcesso.dadosProc();
  // Tests for the part before using its getter, so a process without court data writes no
  // dadosProcJud.
  if (!d.dadosProcJudInst()) return;
  GerarGrupoCampos(AGrupos, "dadosProcJud", d.dadosProcJud(), kDadosProcJud);
}

void TEvtTabProcesso::GerarInfoSusp(TGruposeSocial& AGrupos) {
  const TDadosProc& d = infoProcesso.dadosProc();
  if (!d.infoSuspInst()) return;
  // Every item is written, even past the limit: with 100 suspensions, 100 groups go out and the
  // count 100 is then checked against 99. An entry that has no list skips the check as well.
  for (const IS& item : d.infoSusp()) GerarGrupoCampos(AGrupos, "infoSusp", item, kInfoSusp);
  AGrupos.AlertaLimite(d.infoSusp().Count(), 99, "infoSusp", "Lista de Informações de Suspensão");
}

void TEvtTabProcesso::LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) {
  LerCamposIni(AIni, "ideProcesso", infoProcesso.ideProcesso, kIdeProcesso);
}

void TEvtTabProcesso::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  TDadosProc& d = infoProcesso.dadosProc();
  LerCamposIni(AIni, "dadosProc", d, kDadosProc);
  // The test keeps the getter from creating an empty court part, which GerarDadosProcJud would
  // then write as a group.
  if (SecaoIniPresente(AIni, "dadosProcJud", "UfVara"))
    LerCamposIni(AIni, "dadosProcJud", d.dadosProcJud(), kDadosProcJud);
  // Each section found adds a new item. The list is not cleared here, so reading into an entry
  // that already has suspensions appends to them.
  LerListaIni(AIni, "infoSusp", "codSusp", [&](const std::string& secao, const std::string&) {
    LerCamposIni(AIni, secao, d.infoSusp().New(), kInfoSusp);
  });
}

}  // namespace vero::documents::esocial::s1070
