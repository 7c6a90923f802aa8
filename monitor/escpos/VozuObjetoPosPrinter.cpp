#include "monitor/escpos/VozuObjetoPosPrinter.h"

#include <array>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/answer/FormatarListas.h"
#include "monitor/config/PortaPermitida.h"
#include "foundation/runtime/ArquivoComum.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

using vero::devices::TVozuPosPaginaCodigo;
using vero::devices::TVozuPosPrinter;
using vero::devices::TVozuPosPrinterModelo;
using vero::devices::TVozuPosPrinterStatus;
using vero::devices::TVozuPosTipoStatus;
using vero::rtl::BoolToStr;
using vero::rtl::IntToStr;

// The command classes of the family share the printer and the arguments.
class TMetodoPosPrinter : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  TVozuPosPrinter& Pos() const { return ObjetoComo<TVozuObjetoPosPrinter>().PosPrinter(); }
  TMonitorConfig& Config() const { return *Objeto().Config(); }
  // Integers are strict: the run-time library's conversion error otherwise.
  int32_t Inteiro(int i) const { return vero::rtl::StrToInt(Cmd().Params(i)); }
  // Logo values: anything that is not a number keeps the configured value.
  int32_t Logo(int i) const { return vero::rtl::StrToIntDef(Cmd().Params(i), -1); }
};

#define VERO_METODO(Nome, Corpo)                \
  class Nome : public TMetodoPosPrinter {       \
   public:                                      \
    using TMetodoPosPrinter::TMetodoPosPrinter; \
    void Execute() override Corpo               \
  };

std::string NomesStatus(TVozuPosPrinterStatus st) {
  std::string r;
  for (std::size_t i = 0; i < vero::devices::kVozuPosTipoStatusNomes.size(); ++i)
    if (st.Has(TVozuPosTipoStatus(i))) r += std::string(vero::devices::kVozuPosTipoStatusNomes[i]) + ", ";
  return r.empty() ? "Nenhum status encontrado" : r;
}

std::string NomePaginaCodigo(TVozuPosPaginaCodigo pc) {
  const auto i = std::size_t(pc);
  return i < vero::devices::kVozuPosPaginasCodigo.size() ? std::string(vero::devices::kVozuPosPaginasCodigo[i].Nome)
                                                          : IntToStr(int(i));
}

VERO_METODO(TMetodoAtivar, { Pos().Ativar(); })
VERO_METODO(TMetodoDesativar, { Pos().Desativar(); })
VERO_METODO(TMetodoAtivo, { Responder(BoolToStr(Pos().Ativo(), true)); })
VERO_METODO(TMetodoImprimir, { Pos().Imprimir(Texto(0), false, true, true, 1); })
VERO_METODO(TMetodoImprimirLinha, { Pos().ImprimirLinha(Texto(0)); })
VERO_METODO(TMetodoImprimirCMD, { Pos().ImprimirCmd(Texto(0)); })
VERO_METODO(TMetodoImprimirTAGs, { Pos().ImprimirTags(); })
VERO_METODO(TMetodoLerStatusImpressora, { Responder(NomesStatus(Pos().LerStatusImpressora(1))); })
VERO_METODO(TMetodoLerInfoImpressora, { Responder(Pos().LerInfoImpressora()); })
VERO_METODO(TMetodoModelo, {
  Responder(std::string(vero::devices::kVozuPosPrinterModeloNomes[std::size_t(Pos().Modelo())]));
})
VERO_METODO(TMetodoSetModelo, {
  const std::string nome = Texto(0);
  for (std::size_t i = 0; i < vero::devices::kVozuPosPrinterModeloNomes.size(); ++i)
    if (vero::rtl::SameText(nome, std::string(vero::devices::kVozuPosPrinterModeloNomes[i]))) {
      Pos().SetModelo(TVozuPosPrinterModelo(i));
      Config().PosPrinter.Modelo = int32_t(i);
      Config().SalvarArquivo();
      return;
    }
  throw vero::rtl::Exception("Modelo de impressora inválido: " + nome);
})
VERO_METODO(TMetodoPorta, { Responder(Pos().Porta()); })
VERO_METODO(TMetodoSetPorta, {
  ValidarPortaComando(Texto(0), Config());
  Pos().SetPorta(Texto(0));
  Config().PosPrinter.Porta = Texto(0);
  Config().SalvarArquivo();
})
VERO_METODO(TMetodoColunas, { Responder(IntToStr(Pos().Colunas())); })
VERO_METODO(TMetodoEspacoEntreLinhas, { Responder(IntToStr(Pos().EspacoEntreLinhas())); })
VERO_METODO(TMetodoSetEspacoEntreLinhas, { Pos().SetEspacoEntreLinhas(uint8_t(Inteiro(0) & 0xFF)); })
VERO_METODO(TMetodoLinhasEntreCupons, { Responder(IntToStr(Pos().LinhasEntreCupons())); })
VERO_METODO(TMetodoSetLinhasEntreCupons, { Pos().SetLinhasEntreCupons(Inteiro(0)); })
VERO_METODO(TMetodoLinhasBuffer, { Responder(IntToStr(Pos().LinhasBuffer())); })
VERO_METODO(TMetodoSetLinhasBuffer, { Pos().SetLinhasBuffer(Inteiro(0)); })
VERO_METODO(TMetodoColunasFonteExpandida, { Responder(IntToStr(Pos().ColunasFonteExpandida())); })
VERO_METODO(TMetodoColunasFonteCondensada, { Responder(IntToStr(Pos().ColunasFonteCondensada())); })
VERO_METODO(TMetodoPaginaDeCodigo, { Responder(NomePaginaCodigo(Pos().PaginaDeCodigo())); })
VERO_METODO(TMetodoSetPaginaDeCodigo, { Pos().SetPaginaDeCodigo(TVozuPosPaginaCodigo(uint8_t(Inteiro(0) & 0xFF))); })
VERO_METODO(TMetodoColunasFonteNormal, { Responder(IntToStr(Pos().ColunasFonteNormal())); })
VERO_METODO(TMetodoSetColunasFonteNormal, { Pos().SetColunasFonteNormal(Inteiro(0)); })
VERO_METODO(TMetodoCortaPapel, { Responder(BoolToStr(Pos().CortaPapel(), true)); })
VERO_METODO(TMetodoSetCortaPapel, {
  const bool corta = vero::rtl::StrToBool(Texto(0));
  Pos().SetCortaPapel(corta);
  Config().PosPrinter.CortarPapel = corta;
  Config().SalvarArquivo();
})
VERO_METODO(TMetodoImprimirImagemArquivo, {
  vero::rtl::VerificarArquivoComum(vero::rtl::Trim(Texto(0)), TamanhoMaximoArquivo(Config().VeroRevaruz));
  Pos().ImprimirImagemArquivo(Texto(0));
})
VERO_METODO(TMetodoImprimirLogo, { Pos().ImprimirLogo(Logo(0), Logo(1), Logo(2), Logo(3)); })
VERO_METODO(TMetodoGravarLogoArquivo, {
  vero::rtl::VerificarArquivoComum(vero::rtl::Trim(Texto(0)), TamanhoMaximoArquivo(Config().VeroRevaruz));
  Pos().GravarLogoArquivo(Texto(0), Logo(1), Logo(2));
})
VERO_METODO(TMetodoApagarLogo, { Pos().ApagarLogo(Logo(0), Logo(1)); })
VERO_METODO(TMetodoAcharPortasSeriais, { Responder(FormatarPortasSeriais(Pos().Device())); })
VERO_METODO(TMetodoAcharPortasUSB, { Responder(FormatarPortasUSB(Pos().Device())); })
VERO_METODO(TMetodoAcharPortasRAW, { Responder(FormatarPortasRAW(Pos().Device())); })
VERO_METODO(TMetodoLerStatusImpressoraFormatado, {
  Responder(vero::devices::FormataPrinterStatus(Pos().LerStatusImpressora(1)));
})

#undef VERO_METODO

// Position in this table is the method's index. "linhasentrecupos" and its
// setter are spelt so by the clients.
constexpr TVozuMetodoDef kMetodos[] = {
    {"ativar", &CriarMetodo<TMetodoAtivar>},
    {"desativar", &CriarMetodo<TMetodoDesativar>},
    {"ativo", &CriarMetodo<TMetodoAtivo>},
    {"imprimir", &CriarMetodo<TMetodoImprimir>},
    {"imprimirlinha", &CriarMetodo<TMetodoImprimirLinha>},
    {"imprimircmd", &CriarMetodo<TMetodoImprimirCMD>},
    {"imprimirtags", &CriarMetodo<TMetodoImprimirTAGs>},
    {"lerstatusimpressora", &CriarMetodo<TMetodoLerStatusImpressora>},
    {"lerinfoimpressora", &CriarMetodo<TMetodoLerInfoImpressora>},
    {"modelo", &CriarMetodo<TMetodoModelo>},
    {"setmodelo", &CriarMetodo<TMetodoSetModelo>},
    {"porta", &CriarMetodo<TMetodoPorta>},
    {"setporta", &CriarMetodo<TMetodoSetPorta>},
    {"colunas", &CriarMetodo<TMetodoColunas>},
    {"espacoentrelinhas", &CriarMetodo<TMetodoEspacoEntreLinhas>},
    {"setespacoentrelinhas", &CriarMetodo<TMetodoSetEspacoEntreLinhas>},
    {"linhasentrecupos", &CriarMetodo<TMetodoLinhasEntreCupons>},
    {"setlinhasentrecupos", &CriarMetodo<TMetodoSetLinhasEntreCupons>},
    {"linhasbuffer", &CriarMetodo<TMetodoLinhasBuffer>},
    {"setlinhasbuffer", &CriarMetodo<TMetodoSetLinhasBuffer>},
    {"colunasfonteexpandida", &CriarMetodo<TMetodoColunasFonteExpandida>},
    {"colunasfontecondensada", &CriarMetodo<TMetodoColunasFonteCondensada>},
    {"paginadecodigo", &CriarMetodo<TMetodoPaginaDeCodigo>},
    {"setpaginadecodigo", &CriarMetodo<TMetodoSetPaginaDeCodigo>},
    {"colunasfontenormal", &CriarMetodo<TMetodoColunasFonteNormal>},
    {"setcolunasfontenormal", &CriarMetodo<TMetodoSetColunasFonteNormal>},
    {"cortapapel", &CriarMetodo<TMetodoCortaPapel>},
    {"setcortapapel", &CriarMetodo<TMetodoSetCortaPapel>},
    {"imprimirimagemarquivo", &CriarMetodo<TMetodoImprimirImagemArquivo>},
    {"imprimirlogo", &CriarMetodo<TMetodoImprimirLogo>},
    {"gravarlogoarquivo", &CriarMetodo<TMetodoGravarLogoArquivo>},
    {"apagarlogo", &CriarMetodo<TMetodoApagarLogo>},
    {"acharportasseriais", &CriarMetodo<TMetodoAcharPortasSeriais>},
    {"acharportasusb", &CriarMetodo<TMetodoAcharPortasUSB>},
    {"acharportasraw", &CriarMetodo<TMetodoAcharPortasRAW>},
    {"lerstatusimpressoraformatado", &CriarMetodo<TMetodoLerStatusImpressoraFormatado>},
};
static_assert(std::size(kMetodos) == 36);

}  // namespace

TVozuObjetoPosPrinter::TVozuObjetoPosPrinter(TMonitorConfig* config, TVozuPosPrinter& posPrinter)
    : TVozuObjetoDFe(config, kMetodos), fpPosPrinter(&posPrinter) {}

}  // namespace vero::monitor
