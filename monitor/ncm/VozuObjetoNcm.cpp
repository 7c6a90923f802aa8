#include "monitor/ncm/VozuObjetoNcm.h"

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::services {

using namespace vero::monitor;
using vero::rtl::Exception;
using vero::rtl::Trim;

namespace {

class TMetodoNcm : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  TVozuNCMs& N() const { return ObjetoComo<TVozuObjetoNcm>().NCMs(); }
  std::string P(int i) const { return Cmd().Params(i); }
  void RespostaBusca() const {
    TNCMsRespostaFactory r(false, ObjetoComo<TVozuObjetoNcm>().TipoResposta(), TVozuLibCodificacao::codUTF8);
    r.Processar(N());
    Cmd().SetResposta(r.Gerar());
  }
};

class TMetodoValidar : public TMetodoNcm {
 public:
  using TMetodoNcm::TMetodoNcm;
  void Execute() override {
    const std::string codigo = vero::foundation::OnlyNumber(P(0));
    Cmd().SetResposta("NCM Valido");
    if (codigo.size() != 8) throw Exception("O codigo do NCM deve conter 8 Caracteres");
    if (!N().Validar(codigo)) throw Exception("NCM Invalido");
  }
};

class TMetodoBaixarLista : public TMetodoNcm {
 public:
  using TMetodoNcm::TMetodoNcm;
  void Execute() override {
    const std::string arquivo = P(0);
    N().ObterNCMs(false);
    N().NCMs.SalvarEmArquivo(arquivo, ';');
    Cmd().SetResposta("Arquivo salvo em: " + arquivo);
  }
};

class TMetodoDescricaoNCM : public TMetodoNcm {
 public:
  using TMetodoNcm::TMetodoNcm;
  void Execute() override { Cmd().SetResposta(N().DescricaoNcm(P(0))); }
};

class TMetodoBuscarPorCodigo : public TMetodoNcm {
 public:
  using TMetodoNcm::TMetodoNcm;
  void Execute() override {
    const std::string codigo = Trim(P(0));
    if (codigo.empty()) throw Exception("Filtro nao informado");
    if (N().BuscarPorCodigo(codigo, true) == 0) throw Exception("Nenhum NCM encontrado com codigo: " + codigo);
    RespostaBusca();
  }
};

class TMetodoBuscarPorDescricao : public TMetodoNcm {
 public:
  using TMetodoNcm::TMetodoNcm;
  void Execute() override {
    const std::string texto = Trim(P(0));
    const int tipo = vero::rtl::StrToIntDef(P(1), 0);
    if (texto.empty()) throw Exception("Filtro nao informado");
    if (N().BuscarPorDescricao(texto, static_cast<uint8_t>(tipo)) == 0) {
      const uint8_t b = static_cast<uint8_t>(tipo);
      const char* como = b == 1 ? "contendo" : b == 2 ? "finalizada com" : "iniciando com";
      throw Exception(vero::rtl::Format("Nenhum NCM encontrado com descricao %s a string %s",
                                        {std::string(como), vero::rtl::QuotedStr(texto)}));
    }
    RespostaBusca();
  }
};

class TMetodoObterNCMs : public TMetodoNcm {
 public:
  using TMetodoNcm::TMetodoNcm;
  void Execute() override {
    N().ObterNCMs(false);
    Cmd().SetResposta("Lista de NCMs atualizada");
  }
};

constexpr TVozuMetodoDef kMetodos[] = {
    {"validar", CriarMetodo<TMetodoValidar>},
    {"baixarlista", CriarMetodo<TMetodoBaixarLista>},
    {"descricaoncm", CriarMetodo<TMetodoDescricaoNCM>},
    {"buscarporcodigo", CriarMetodo<TMetodoBuscarPorCodigo>},
    {"buscarpordescricao", CriarMetodo<TMetodoBuscarPorDescricao>},
    {"obterncms", CriarMetodo<TMetodoObterNCMs>},
};

}  // namespace

TNCMsRespostaExtendido::TNCMsRespostaExtendido(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("NCMs", tipo, codificacao) {}

const TRttiClass& TNCMsRespostaExtendido::StaticClassInfo() {
  using T = TNCMsRespostaExtendido;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Quantidade>("Quantidade"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TNCMsRespostaFactory::TNCMsRespostaFactory(bool extendido, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : fExtendido(extendido) {
  if (extendido)
    fExtendidoResp = std::make_unique<TNCMsRespostaExtendido>(tipo, codificacao);
  else
    fSimples = std::make_unique<TNCMsRespostaSimples>();
}

void TNCMsRespostaFactory::Processar(const TVozuNCMs& ncms) {
  if (fExtendido) {
    fExtendidoResp->Quantidade = ncms.NCMsFiltrados.Count();
    fExtendidoResp->Items = &ncms.NCMsFiltrados;
  } else {
    ncms.NCMsFiltrados.SalvarEmStringList(fSimples->Linhas, '|', ' ');
  }
}

std::string TNCMsRespostaFactory::Gerar() const {
  if (fExtendido) return fExtendidoResp->GerarTexto();
  std::string r;
  for (int i = 0; i < fSimples->Linhas.Count(); ++i) r += fSimples->Linhas[i] + "\r\n";
  return r;
}

TVozuObjetoNcm::TVozuObjetoNcm(TMonitorConfig* config, TVozuNCMs& ncms) : TVozuObjetoDFe(config, kMetodos), fNCMs(&ncms) {}

TVozuLibRespostaTipo TVozuObjetoNcm::TipoResposta() const {
  return GetTipoResposta();
}

}  // namespace vero::services
