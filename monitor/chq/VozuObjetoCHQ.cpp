#include "monitor/chq/VozuObjetoCHQ.h"

#include "devices/transport/VozuDevice.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "monitor/config/CopiaConfig.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

using namespace vero::devices;
using vero::rtl::BoolToStr;

class TMetodoCHQ : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  TReviRIV& Chq() const { return ObjetoComo<TVozuObjetoCHQ>().CHQ(); }
  TMonitorConfig& Config() const { return *Objeto().Config(); }
};

#define VERO_METODO(Nome, Corpo)  \
  class Nome : public TMetodoCHQ { \
   public:                        \
    using TMetodoCHQ::TMetodoCHQ; \
    void Execute() override Corpo \
  };

std::string DataCurta(vero::rtl::TDateTime d) { return vero::rtl::FormatDateTime("dd/mm/yy", d); }

VERO_METODO(TMetodoAtivar, { Chq().Ativar(); })
VERO_METODO(TMetodoDesativar, { Chq().Desativar(); })
VERO_METODO(TMetodoAtivo, { Responder(BoolToStr(Chq().Ativo(), true)); })
VERO_METODO(TMetodoModeloStr, { Responder(Chq().ModeloStr()); })
VERO_METODO(TMetodoModelo, { Responder(ReviRIVModeloNome(Chq().Modelo())); })
VERO_METODO(TMetodoPorta, { Responder(Chq().Porta()); })
VERO_METODO(TMetodoChequePronto, { Responder(BoolToStr(Chq().ChequePronto(), true)); })
VERO_METODO(TMetodoBanco, { Responder(Chq().Banco()); })
VERO_METODO(TMetodoSetBanco, { Chq().SetBanco(Texto(0)); })
VERO_METODO(TMetodoCidade, { Responder(Chq().Cidade()); })
VERO_METODO(TMetodoSetCidade, {
  Chq().SetCidade(Texto(0));
  Config().CHQ.Cidade = Texto(0);
  Config().SalvarArquivo();
})
VERO_METODO(TMetodoFavorecido, { Responder(Chq().Favorecido()); })
VERO_METODO(TMetodoSetFavorecido, {
  Chq().SetFavorecido(Texto(0));
  Config().CHQ.Favorecido = Texto(0);
  Config().SalvarArquivo();
})
VERO_METODO(TMetodoObservacao, { Responder(Chq().Observacao()); })
VERO_METODO(TMetodoSetObservacao, { Chq().SetObservacao(Texto(0)); })
VERO_METODO(TMetodoValor, { Responder(vero::rtl::FloatToStr(Chq().Valor())); })
VERO_METODO(TMetodoSetValor, { Chq().SetValor(vero::foundation::TextoParaFloat(Texto(0))); })
VERO_METODO(TMetodoData, { Responder(DataCurta(Chq().Data())); })
VERO_METODO(TMetodoSetData, { Chq().SetData(vero::foundation::TextoParaDataHora(Texto(0))); })
VERO_METODO(TMetodoBomPara, { Responder(DataCurta(Chq().BomPara())); })
VERO_METODO(TMetodoSetBomPara, { Chq().SetBomPara(vero::foundation::TextoParaDataHora(Texto(0))); })
VERO_METODO(TMetodoImprimirCheque, {
  if (!Chq().ChequePronto()) throw vero::rtl::Exception("Formulário de Cheque não posicionado");
  Chq().ImprimirCheque();
})
VERO_METODO(TMetodoTravarCheque, { Chq().TravarCheque(); })
VERO_METODO(TMetodoDestravarCheque, { Chq().DestravarCheque(); })
VERO_METODO(TMetodoCMC7, { Responder(Chq().CMC7()); })
VERO_METODO(TMetodoImprimirLinha, { Chq().ImprimirLinha(Texto(0)); })
// No way of giving the back's lines is settled, so the back gets none.
VERO_METODO(TMetodoImprimirVerso, {
  vero::rtl::TStringList linhas;
  Chq().ImprimirVerso(linhas);
})

#undef VERO_METODO

// Position in this table is the method's index.
constexpr TVozuMetodoDef kMetodos[] = {
    {"ativar", &CriarMetodo<TMetodoAtivar>},
    {"desativar", &CriarMetodo<TMetodoDesativar>},
    {"ativo", &CriarMetodo<TMetodoAtivo>},
    {"modelostr", &CriarMetodo<TMetodoModeloStr>},
    {"modelo", &CriarMetodo<TMetodoModelo>},
    {"porta", &CriarMetodo<TMetodoPorta>},
    {"chequepronto", &CriarMetodo<TMetodoChequePronto>},
    {"banco", &CriarMetodo<TMetodoBanco>},
    {"setbanco", &CriarMetodo<TMetodoSetBanco>},
    {"cidade", &CriarMetodo<TMetodoCidade>},
    {"setcidade", &CriarMetodo<TMetodoSetCidade>},
    {"favorecido", &CriarMetodo<TMetodoFavorecido>},
    {"setfavorecido", &CriarMetodo<TMetodoSetFavorecido>},
    {"observacao", &CriarMetodo<TMetodoObservacao>},
    {"setobservacao", &CriarMetodo<TMetodoSetObservacao>},
    {"valor", &CriarMetodo<TMetodoValor>},
    {"setvalor", &CriarMetodo<TMetodoSetValor>},
    {"data", &CriarMetodo<TMetodoData>},
    {"setdata", &CriarMetodo<TMetodoSetData>},
    {"bompara", &CriarMetodo<TMetodoBomPara>},
    {"setbompara", &CriarMetodo<TMetodoSetBomPara>},
    {"imprimircheque", &CriarMetodo<TMetodoImprimirCheque>},
    {"travarcheque", &CriarMetodo<TMetodoTravarCheque>},
    {"destravarcheque", &CriarMetodo<TMetodoDestravarCheque>},
    {"cmc7", &CriarMetodo<TMetodoCMC7>},
    {"imprimirlinha", &CriarMetodo<TMetodoImprimirLinha>},
    {"imprimirverso", &CriarMetodo<TMetodoImprimirVerso>},
};
static_assert(std::size(kMetodos) == 27);

constexpr int kModelosCHQ = int(TReviRIVModelo::chqMenno) + 1;

}  // namespace

TVozuObjetoCHQ::TVozuObjetoCHQ(TMonitorConfig* config, TReviRIV& chq) : TVozuObjetoDFe(config, kMetodos), fpCHQ(&chq) {}

namespace {

constexpr TCopiaConfig<TCHQConfig, TReviRIV> kCopiaCHQ[] = {
    VERO_COPIA_SET(c.Porta, p.SetPorta),
    VERO_COPIA_SET(c.Favorecido, p.SetFavorecido),
    VERO_COPIA_SET(c.Cidade, p.SetCidade),
};

}  // namespace

void AplicarConfiguracaoCHQ(TReviRIV& chq, const TCHQConfig& c, const std::function<void(const std::string&)>& Log) {
  // A reload (every save ends in one) leaves the printer as it found it.
  const bool ativo = chq.Ativo();
  chq.Desativar();
  if (c.Modelo >= 0 && c.Modelo < kModelosCHQ) chq.SetModelo(TReviRIVModelo(c.Modelo));
  CopiarParaComponente(kCopiaCHQ, c, chq);
  // The line's parameters after its port.
  if (!vero::rtl::Trim(c.SerialParams).empty()) chq.Device().SetParamsString(c.SerialParams);
  if (!vero::rtl::Trim(c.PathBemafiINI).empty()) {
    // A file that is missing or holds no layout is told, not raised: the
    // printer still comes back as it was.
    try {
      chq.SetArquivoBemaFiINI(c.PathBemafiINI);
      if (Log) Log("Arquivo de Cheques: " + c.PathBemafiINI + "\r\n lido com sucesso.");
    } catch (const std::exception& e) {
      if (Log) Log(e.what());
    }
  }
  if (ativo) chq.Ativar();
}

}  // namespace vero::monitor
