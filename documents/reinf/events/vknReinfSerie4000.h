#pragma once
// What the events of the withholding series (R-4010, R-4020, R-4040,
// R-4080) share: a frame whose establishment group follows ideContri with
// no info group around it, the groups two of them hold alike (processes
// of non-retention, judicial expenses and lawyers, the address abroad)
// with their tables, writers and readers, and the readers of lists whose
// sections carry the numbers of every enclosing item.

#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/reinf/events/vknReinfCampos.h"
#include "documents/reinf/events/vknReinfUnidade.h"
#include "documents/reinf/vknCommonReinf.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::reinf::serie4000 {

// Every list of the series is numbered with three digits.
inline constexpr int cDigitos = 3;

class TReinfEventoRetencao : public TReinfEventoUnidade<TIdeEvento2> {
 public:
  using TReinfEventoUnidade<TIdeEvento2>::TReinfEventoUnidade;

  // ideEvento with indRetif, ideContri, then GerarInfo at the event's own
  // level.
  bool GerarXML() override;

 protected:
  // The configured layout as the field tables compare it: the writer's
  // (after the base step) and the reader's.
  double VersaoCampos() const { return campos::Desde(VersaoDF); }
  double VersaoLeitura() const;
  TContextoCampos Contexto() const {
    TContextoCampos c;
    c.Versao = VersaoCampos();
    return c;
  }
};

// ---- groups shared by R-4010 and R-4020 ----

struct TideAdvCollectionItem {
  TtpInscReinf tpInscAdv = TtpInscReinf::c1;
  std::string nrInscAdv;
  double vlrAdv = 0;
};
using TideAdvCollection = TListaReinf<TideAdvCollectionItem>;

struct TdespProcJud {
  double vlrDespCustas = 0;
  double vlrDespAdvogados = 0;
  TideAdvCollection ideAdv;
};

struct TinfoProcJud {
  std::string nrProc;
  TindOrigemRecursosReinf indOrigRec = TindOrigemRecursosReinf::c1;
  std::string cnpjOrigRecurso;
  std::string cpfOrigRecurso;
  std::string desc;
  TdespProcJud despProcJud;
};

struct TendExt {
  std::string dscLograd;
  std::string nrLograd;
  std::string complem;
  std::string bairro;
  std::string cidade;
  std::string estado;
  std::string codPostal;
  std::string telef;
};

// ---- the process of R-4040 and R-4080 ----

struct TinfoProcRetCollectionItem {
  TtpProcReinf tpProcRet = TtpProcReinf::c1;
  std::string nrProcRet;
  std::string codSusp;
  double vlrBaseSuspIR = 0;
  double vlrNIR = 0;
  double vlrDepIR = 0;
};
using TinfoProcRetCollection = TListaReinf<TinfoProcRetCollectionItem>;

inline constexpr std::string_view cDescricaoInfoProcRet =
    "Informações de processos relacionados a não retenção de tributos ou a depósitos judiciais";
inline constexpr int cLimiteInfoProcRet = 50;

// Writers: despProcJud only with court costs, infoProcJud only with a
// process number, endExt only with a street or a postal code.
void GerarDespProcJud(TReinfEvento& AEvento, const TdespProcJud& ADesp);
void GerarInfoProcJud(TReinfEvento& AEvento, const TinfoProcJud& AInfo);
void GerarEndExt(TReinfEvento& AEvento, const TendExt& AEnd);
void GerarInfoProcRet(TReinfEvento& AEvento, const TinfoProcRetCollection& ALista);

// Readers; AIndices are the three-digit numbers of the enclosing items.
// APrefixo names whose expenses they are ("infoRRA." in R-4010).
void LerDespProcJudIni(const vero::rtl::TCustomIniFile& AIni, std::string_view APrefixo, std::string_view AIndices,
                       TdespProcJud& ADesp);
void LerInfoProcJudIni(const vero::rtl::TCustomIniFile& AIni, std::string_view APrefixoDesp,
                       std::string_view AIndices, TinfoProcJud& AInfo);
void LerEndExtIni(const vero::rtl::TCustomIniFile& AIni, std::string_view AIndices, TendExt& AEnd);
void LerInfoProcRetIni(const vero::rtl::TCustomIniFile& AIni, std::string_view AIndices,
                       TinfoProcRetCollection& ALista);

// The rows of the table the layout has, read from the section.
template <typename G>
void LerCamposIniNaVersao(const vero::rtl::TCustomIniFile& AIni, std::string_view ASecao, G& AGrupo,
                          Tabela<G> ACampos, double AVersao) {
  for (const TDescricaoCampo<G>& c : ACampos)
    if (!c.Ini.Chaves.empty() && (c.Ini.Marcas & miSoEscrita) == 0 && c.Membro.Atribuir != nullptr &&
        NaVersao(c, AVersao))
      LerCampoIni(AIni, ASecao, AGrupo, c);
}

// A list of sections ABase + AIndices + its own number; item(section,
// indices of the item) reads one.
template <typename F>
int LerItensIni(const vero::rtl::TCustomIniFile& AIni, std::string_view ABase, std::string_view AIndices,
                std::string_view AChave, F&& AItem) {
  const std::string prefixo = std::string(ABase) + std::string(AIndices);
  return LerListaIni(AIni, prefixo, cDigitos, AChave, [&](const std::string& secao) {
    AItem(secao, std::string(AIndices) + secao.substr(prefixo.size()));
  });
}

}  // namespace vero::documents::reinf::serie4000
