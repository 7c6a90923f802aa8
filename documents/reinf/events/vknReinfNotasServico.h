#pragma once
// What R-2010 and R-2020 share: the invoices with their service types and
// the processes suspending the main or the additional withholding, as the
// one side or the other of the same service declares them. Each event
// names these groups in its own namespace; the groups, their tables and
// their writers and readers live here once.

#include <cstdint>
#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/reinf/events/vknReinfCampos.h"
#include "documents/reinf/events/vknReinfUnidade.h"
#include "documents/reinf/vknCommonReinf.h"

namespace vero::documents::reinf::servicos {

struct TinfoTpServCollectionItem {
  std::string tpServico;
  double vlrBaseRet = 0;
  double vlrRetencao = 0;
  double vlrRetSub = 0;
  double vlrNRetPrinc = 0;
  double vlrServicos15 = 0;
  double vlrServicos20 = 0;
  double vlrServicos25 = 0;
  double vlrAdicional = 0;
  double vlrNRetAdic = 0;
};
using TinfoTpServCollection = TListaReinf<TinfoTpServCollectionItem>;

struct TnfsCollectionItem {
  std::string serie;
  std::string numDocto;
  TDateTime dtEmissaoNF = 0;
  double vlrBruto = 0;
  std::string obs;
  TinfoTpServCollection infoTpServ;
};
using TnfsCollection = TListaReinf<TnfsCollectionItem>;

struct TinfoProcRetPrCollectionItem {
  TtpProcReinf tpProcRetPrinc = TtpProcReinf::c1;
  std::string nrProcRetPrinc;
  int32_t codSuspPrinc = 0;
  double valorPrinc = 0;
};
using TinfoProcRetPrCollection = TListaReinf<TinfoProcRetPrCollectionItem>;

struct TinfoProcRetAdCollectionItem {
  TtpProcReinf tpProcRetAdic = TtpProcReinf::c1;
  std::string nrProcRetAdic;
  int32_t codSuspAdic = 0;
  double valorAdic = 0;
};
using TinfoProcRetAdCollection = TListaReinf<TinfoProcRetAdCollectionItem>;

// An amount row: two decimals, up to 14 digits, read from its key as a
// number that may use "." or "," (an empty key is 0, any other text that
// is no number fails).
template <auto Mb>
constexpr TDescricaoCampo<descricao::GrupoDe<Mb>> Valor(std::string_view tag, int16_t ocorrencias) {
  return campos::Linha<descricao::GrupoDe<Mb>>(tag, TFormatoCampo::fcDecimal2, 1, 14, ocorrencias, Membro<Mb>(),
                                               TTipoIni::Numero);
}

// The periodic service events: the invoices and the two process lists
// close the group of the counterpart (idePrestServ, ideTomador).
class TReinfEventoNotasServico : public TReinfEventoUnidade<TIdeEvento2> {
 public:
  using TReinfEventoUnidade<TIdeEvento2>::TReinfEventoUnidade;

  void GerarNFs(const TnfsCollection& ALista);
  void GerarInfoTpServ(const TinfoTpServCollection& ALista);
  void GerarInfoProcRetPr(const TinfoProcRetPrCollection& ALista);
  void GerarInfoProcRetAd(const TinfoProcRetAdCollection& ALista);

 protected:
  // nfs001..., each with its infoTpServ + invoice number + type number
  // sections, then infoProcRetPr01... and infoProcRetAd01....
  void LerNotasProcessosIni(const vero::rtl::TCustomIniFile& AIni, TnfsCollection& ANfs,
                            TinfoProcRetPrCollection& AProcRetPr, TinfoProcRetAdCollection& AProcRetAd);
};

}  // namespace vero::documents::reinf::servicos
