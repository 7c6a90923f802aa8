#include "documents/nfse/providers/FISSLex/FISSLexProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

using leitura::Filho;
using leitura::Texto;

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using AS = TConfigAssinar;
using P = TVozuNFSeXParticularidades;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), "id"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteTagOutrasInformacoes>(), "1"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
};

// The message alone (no header) in the argument element of an "Execute"
// operation; the envelope declares the prefix.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view argumento, std::string_view acao,
                           TFormaMensagem forma, std::string_view resposta1 = {}, std::string_view resposta2 = {}) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "fiss", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = argumento, .Forma = forma, .Acao = TFormaAcao::Texto, .TextoAcao = acao,
          .Resposta1 = resposta1, .Resposta2 = resposta2};
}
using F = TFormaMensagem;
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "WS_RecepcionarLoteRps.Execute", "fiss:Enviarloterpsenvio",
       "FISS-LEXaction/AWS_RECEPCIONARLOTERPS.Execute", F::Escapada, "Enviarloterpsresposta", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmConsultarLote, "WS_ConsultaLoteRps.Execute", "fiss:Consultarloterpsenvio",
       "FISS-LEXaction/AWS_CONSULTALOTERPS.Execute", F::Inline),
    Op(TMetodo::tmConsultarSituacao, "WS_ConsultarSituacaoLoteRps.Execute", "fiss:Consultarsituacaoloterpsenvio",
       "FISS-LEXaction/AWS_CONSULTARSITUACAOLOTERPS.Execute", F::Inline, "Consultarsituacaoloterpsresposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "WS_ConsultaNfsePorRps.Execute", "fiss:Consultarnfserpsenvio",
       "FISS-LEXaction/AWS_CONSULTANFSEPORRPS.Execute", F::Inline),
    Op(TMetodo::tmConsultarNFSe, "WS_ConsultaNfse.Execute", "fiss:Consultarnfseenvio",
       "FISS-LEXaction/AWS_CONSULTANFSE.Execute", F::Inline),
    Op(TMetodo::tmCancelarNFSe, "WS_CancelarNfse.Execute", "fiss:Cancelarnfseenvio",
       "FISS-LEXaction/AWS_CANCELARNFSE.Execute", F::Escapada, "Cancelarnfseresposta", "CancelarNfseResposta"),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverEspacosEntreTags},
};
constexpr std::string_view kNameSpaceFISSLex = "FISS-LEX";
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceFISSLex,
    .NameSpaceHomologacao = kNameSpaceFISSLex,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};

// The queries travel without their root.
constexpr TAjusteMensagem kAjustes[] = {
    {TMetodo::tmConsultarSituacao, TPassoAjuste::RemoverRaiz},
    {TMetodo::tmConsultarLote, TPassoAjuste::RemoverRaiz},
    {TMetodo::tmConsultarNFSePorRps, TPassoAjuste::RemoverRaiz},
    {TMetodo::tmConsultarNFSe, TPassoAjuste::RemoverRaiz},
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

// The queries' answers come whole: the notes anywhere in them.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::ConsultaLoteRps, "CompNfse|ComplNfse"},
    {TServicoNFSe::ConsultaNFSeporRps, "CompNfse|ComplNfse"},
    {TServicoNFSe::ConsultaNFSe, "CompNfse|ComplNfse"},
};

// The entries of a list: its "CompNfse", else its "ComplNfse".
std::vector<TVozuXmlNode*> Entradas(const TVozuXmlNode* lista) {
  std::vector<TVozuXmlNode*> r = lista->ChildNodes().FindAllLocal("CompNfse");
  if (r.empty()) r = lista->ChildNodes().FindAllLocal("ComplNfse");
  return r;
}

// The entries of the list in the answer element ARespostaNo; none after
// "X202" without the list or "X203" without an entry.
std::vector<TVozuXmlNode*> EntradasDaLista(TVozuXmlNode* ARespostaNo, TNFSeWebserviceResponse& AResposta) {
  TVozuXmlNode* lista = Filho(ARespostaNo, "ListaNfse");
  if (lista == nullptr) {
    TVozuNFSeXProvider::AdicionarErro(AResposta, "X202", "Lista de NFSe não encontrada! (ListaNfse)");
    return {};
  }
  std::vector<TVozuXmlNode*> entradas = Entradas(lista);
  if (entradas.empty()) TVozuNFSeXProvider::AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
  return entradas;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoFISSLex{
    .Geral = kGeral,
    .Assinar = kAssinar,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_FISSLex",
    .Leitor = "TNFSeR_FISSLex",
    .Ajustes = kAjustes,
    .Retornos = kRetornos,
};

void TVozuNFSeProviderFISSLex::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  TVozuNFSeProviderFISSLexBase::ValidarSchema(AResposta, AMetodo);
  if (AResposta.Erros().Count() > 0) return;
  // The emission's rows the run applies itself.
  if (AMetodo == TMetodo::tmRecepcionar) return;
  AResposta.SetXmlEnvio(AjustarMsgDados(AMetodo, AResposta.XmlEnvio()));
}

TVozuXmlNode* TVozuNFSeProviderFISSLex::CarregarResposta(TNFSeWebserviceResponse& AResposta,
                                                         TVozuXmlDocument& ADoc) {
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, ADoc);
  if (raiz == nullptr) return nullptr;
  ProcessarMensagemErros(raiz, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  return raiz;
}

void TVozuNFSeProviderFISSLex::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  AResposta.Situacao = "3";
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarResposta(AResposta, doc);
  if (raiz == nullptr) return;
  AResposta.Situacao = Texto(raiz, "SituacaoLoteRps");
  const std::vector<TVozuXmlNode*> entradas = EntradasDaLista(Filho(raiz, "Consultarloterpsresposta"), AResposta);
  if (entradas.empty()) return;
  for (TVozuXmlNode* entrada : entradas) {
    std::vector<TVozuXmlNode*> comps = entrada->ChildNodes().FindAllLocal("tcCompNfse");
    if (comps.empty()) comps.push_back(entrada);
    for (TVozuXmlNode* comp : comps) {
      if (!LerNfse(Filho(comp, "Nfse"), comp, AResposta)) {
        AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
        return;
      }
      AResposta.Situacao = "4";
    }
  }
}

void TVozuNFSeProviderFISSLex::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  Componente().NotasFiscais().Clear();
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarResposta(AResposta, doc);
  if (raiz == nullptr) return;
  TVozuXmlNode* no = Filho(Filho(raiz, "Consultarnfserpsresposta"), "CompNfse");
  if (no == nullptr) no = Filho(raiz, "ComplNfse");
  if (no == nullptr) {
    AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
    return;
  }
  TVozuXmlNode* comp = Filho(no, "tcCompNfse");
  if (comp == nullptr) comp = no;
  LerNfseCancelamento(comp, AResposta);
  TVozuXmlNode* inf = Filho(Filho(comp, "Nfse"), "InfNfse");
  // An "Nfse" without "InfNfse" has no note to load.
  if (inf == nullptr) return;
  if (const TVozuXmlAttribute* id = inf->Attributes().Find("Id")) AResposta.IdNota = id->Content();
  AResposta.NumeroNota = Texto(inf, "Numero");
  AResposta.CodigoVerificacao = Texto(inf, "CodigoVerificacao");
  if (const TVozuXmlNode* d = Filho(inf, "DataEmissao")) AResposta.Data = LerConteudoTag(d, FormatoDataEmissao).AsDateTime();
  TNotaFiscal& nota = CarregarXmlNfse(Componente().NotasFiscais().FindByNFSe(AResposta.NumeroNota), *no);
  nota.Confirmada = true;
  SalvarXmlNfse(nota, AResposta.NumeroNota);
}

void TVozuNFSeProviderFISSLex::TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) {
  Componente().NotasFiscais().Clear();
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarResposta(AResposta, doc);
  if (raiz == nullptr) return;
  const std::vector<TVozuXmlNode*> entradas = EntradasDaLista(Filho(raiz, "Consultarnfseresposta"), AResposta);
  if (entradas.empty()) return;
  for (TVozuXmlNode* entrada : entradas) {
    TVozuXmlNode* comp = Filho(entrada, "tcCompNfse");
    if (comp == nullptr) comp = entrada;
    TVozuXmlNode* nfse = Filho(comp, "Nfse");
    if (nfse == nullptr) {
      AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    // An "Nfse" without "InfNfse" is skipped.
    TVozuXmlNode* inf = Filho(nfse, "InfNfse");
    if (inf == nullptr) continue;
    const std::string numero = Texto(inf, "Numero");
    AResposta.NumeroNota = numero;
    GuardarNota(AResposta, {.NumeroNota = numero}, Componente().NotasFiscais().FindByNFSe(numero), *entrada, numero,
                true);
  }
}

}  // namespace vero::documents::nfse
