#pragma once
// The client of a municipal system as data: one row per operation it
// offers (element, prefix, where its namespace is declared, how header and
// message travel, SOAP action, answer path) and the named steps that clean
// its reply. One generic client walks the rows over any transport; an
// operation without a row keeps the base's "not implemented" answer.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "documents/nfse/VozuNFSeXWebserviceBase.h"

namespace vero::documents::nfse {

// Where the operation prefix's declaration goes: on the operation element,
// handed to the envelope, or nowhere.
enum class TLocalNameSpace : uint8_t { Nenhum, NoElemento, NoEnvelope };
// How header and message enter their argument elements.
enum class TFormaMensagem : uint8_t { Escapada, CDATA, Inline };
// The header's own form when it differs from the message's.
enum class TFormaCabecalho : uint8_t { ComoMensagem, Escapada, CDATA, Inline };
// The SOAP action: none, the row's text, or the service namespace + "/" +
// the operation name.
enum class TFormaAcao : uint8_t { Nenhuma, Texto, NameSpaceOperacao };
// What goes into the envelope's Header: nothing, the row's text, or the
// header message itself.
enum class TCabecalhoSoap : uint8_t { Nenhum, Texto, DadosCabecalho };

struct TOperacaoSoap {
  conv::TMetodo Metodo;
  std::string_view Operacao = {};      // the system's method name
  std::string_view Sufixo = {};        // appended to make the element ("Request")
  std::string_view Prefixo = {};       // of the operation element; "" none
  TLocalNameSpace NameSpace = TLocalNameSpace::NoElemento;
  std::string_view ArgCabecalho = {};  // element around the header; "" no header
  std::string_view ArgMensagem = {};   // element around the message
  TFormaMensagem Forma = TFormaMensagem::Escapada;
  TFormaAcao Acao = TFormaAcao::Nenhuma;
  std::string_view TextoAcao = {};
  std::string_view Resposta1 = {};
  std::string_view Resposta2 = {};
  TFormaCabecalho FormaCabecalho = TFormaCabecalho::ComoMensagem;
  TCabecalhoSoap SoapHeader = TCabecalhoSoap::Nenhum;
  std::string_view TextoSoapHeader = {};
};

// One step of the reply clean-up.
enum class TPassoLimpeza : uint8_t {
  Base,  // the client base's (the Body's content)
  ConverteANSItoUTF8,
  ParseText,
  RemoverDeclaracaoXML,
  RemoverTodasDeclaracoesXML,
  RemoverEspacosEntreTags,
  LimparTextoRetorno,
  RemoverPrefixosDesnecessarios,
  RemoverCDATA,
  Substituir,        // every De by Para
  SubstituirSeTiver  // every De by Para when the text holds Se
};
struct TLimpeza {
  TPassoLimpeza Passo;
  std::string_view De = {};
  std::string_view Para = {};
  std::string_view Se = {};
};

struct TDefinicaoClienteSoap {
  // The service namespace of each environment (homologation: the web
  // services' environment code 2).
  std::string_view NameSpaceProducao = {};
  std::string_view NameSpaceHomologacao = {};
  std::span<const TOperacaoSoap> Operacoes = {};
  std::span<const TLimpeza> Limpeza = {};
};

// The row of an operation, or nullptr.
const TOperacaoSoap* OperacaoSoap(const TDefinicaoClienteSoap& ADefinicao, conv::TMetodo AMetodo);
// The request body of a row around header and message.
std::string CorpoOperacao(const TOperacaoSoap& AOperacao, const std::string& ANameSpace, const std::string& ACabecalho,
                          const std::string& AMensagem);
// The clean-up chain over a raw reply; Base is the given step.
std::string LimparRetorno(std::span<const TLimpeza> APassos, const std::string& ARetorno,
                          const std::function<std::string(const std::string&)>& ABase);

// The generic client over a transport base.
template <typename TTransporte>
class TVozuNFSeXWebserviceTabela : public TTransporte {
 public:
  template <typename... A>
  TVozuNFSeXWebserviceTabela(const TDefinicaoClienteSoap& ADefinicao, A&&... args)
      : TTransporte(std::forward<A>(args)...), fDef(ADefinicao) {}

  std::string TratarXmlRetornado(const std::string& aXML) override {
    if (fDef.Limpeza.empty()) return TTransporte::TratarXmlRetornado(aXML);
    return LimparRetorno(fDef.Limpeza, aXML, [this](const std::string& s) { return TTransporte::TratarXmlRetornado(s); });
  }

#define VERO_SLOT_TABELA(Slot, Metodo)                                               \
  std::string Slot(const std::string& ACabecalho, const std::string& AMSG) override { \
    const TOperacaoSoap* op = OperacaoSoap(fDef, conv::TMetodo::Metodo);              \
    if (op == nullptr) return TTransporte::Slot(ACabecalho, AMSG);                    \
    return Chamar(*op, ACabecalho, AMSG);                                             \
  }
  VERO_SLOT_TABELA(RecepcionarLoteRps, tmRecepcionar)
  VERO_SLOT_TABELA(ConsultarLoteRps, tmConsultarLote)
  VERO_SLOT_TABELA(ConsultarSituacaoLoteRps, tmConsultarSituacao)
  VERO_SLOT_TABELA(ConsultarNFSePorRps, tmConsultarNFSePorRps)
  VERO_SLOT_TABELA(ConsultarNFSe, tmConsultarNFSe)
  VERO_SLOT_TABELA(ConsultarNFSePorChave, tmConsultarNFSePorChave)
  VERO_SLOT_TABELA(ConsultarNFSePorFaixa, tmConsultarNFSePorFaixa)
  VERO_SLOT_TABELA(ConsultarNFSeServicoPrestado, tmConsultarNFSeServicoPrestado)
  VERO_SLOT_TABELA(ConsultarNFSeServicoTomado, tmConsultarNFSeServicoTomado)
  VERO_SLOT_TABELA(ConsultarLinkNFSe, tmConsultarLinkNFSe)
  VERO_SLOT_TABELA(CancelarNFSe, tmCancelarNFSe)
  VERO_SLOT_TABELA(GerarNFSe, tmGerar)
  VERO_SLOT_TABELA(RecepcionarLoteRpsSincrono, tmRecepcionarSincrono)
  VERO_SLOT_TABELA(SubstituirNFSe, tmSubstituirNFSe)
  VERO_SLOT_TABELA(GerarToken, tmGerarToken)
  VERO_SLOT_TABELA(AbrirSessao, tmAbrirSessao)
  VERO_SLOT_TABELA(FecharSessao, tmFecharSessao)
  VERO_SLOT_TABELA(TesteEnvio, tmTeste)
  VERO_SLOT_TABELA(EnviarEvento, tmEnviarEvento)
  VERO_SLOT_TABELA(ConsultarEvento, tmConsultarEvento)
  VERO_SLOT_TABELA(ConsultarDFe, tmConsultarDFe)
  VERO_SLOT_TABELA(ConsultarParam, tmConsultarParam)
  VERO_SLOT_TABELA(ConsultarSeqRps, tmConsultarSeqRps)
  VERO_SLOT_TABELA(ObterDANFSE, tmObterDANFSE)
#undef VERO_SLOT_TABELA

  // The service namespace of the configured environment.
  std::string NameSpaceServico() const {
    return std::string(AmbienteHomologacao() ? fDef.NameSpaceHomologacao : fDef.NameSpaceProducao);
  }

 private:
  bool AmbienteHomologacao() const;

  std::string Chamar(const TOperacaoSoap& op, const std::string& ACabecalho, const std::string& AMSG) {
    this->MensagemEnvio = AMSG;
    const std::string ns = NameSpaceServico();
    std::vector<std::string> declaracoes;
    if (op.NameSpace == TLocalNameSpace::NoEnvelope)
      declaracoes.push_back("xmlns:" + std::string(op.Prefixo) + "=\"" + ns + "\"");
    std::string acao;
    if (op.Acao == TFormaAcao::Texto) acao = std::string(op.TextoAcao);
    if (op.Acao == TFormaAcao::NameSpaceOperacao) acao = ns + "/" + std::string(op.Operacao);
    std::vector<std::string> resposta;
    if (!op.Resposta1.empty()) resposta.emplace_back(op.Resposta1);
    if (!op.Resposta2.empty()) resposta.emplace_back(op.Resposta2);
    const std::string corpo = CorpoOperacao(op, ns, ACabecalho, AMSG);
    switch (op.SoapHeader) {
      case TCabecalhoSoap::Texto:
        return this->ExecutarComHeader(acao, corpo, std::string(op.TextoSoapHeader), resposta, declaracoes);
      case TCabecalhoSoap::DadosCabecalho:
        return this->ExecutarComHeader(acao, corpo, ACabecalho, resposta, declaracoes);
      case TCabecalhoSoap::Nenhum:
        break;
    }
    return this->Executar(acao, corpo, resposta, declaracoes);
  }

  const TDefinicaoClienteSoap& fDef;
};

// Whether the component's web services are in homologation (code 2).
bool WebServicesEmHomologacao(TVozuNFSeX* AComponente);

template <typename TTransporte>
bool TVozuNFSeXWebserviceTabela<TTransporte>::AmbienteHomologacao() const {
  return WebServicesEmHomologacao(this->Componente);
}

}  // namespace vero::documents::nfse
