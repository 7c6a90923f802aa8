#include "documents/nfse/providers/Infisc/InfiscProvider.h"

#include <exception>
#include <vector>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/Infisc/InfiscCodigos.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using leitura::DataHora;
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;
using leitura::DataHora;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using S = TVozuNFSeXServicosDispobilizados;
using P = TVozuNFSeXParticularidades;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarPorFaixaAposCancelar>(), "1"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLote>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarFaixaNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarNfseChave>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteMaisDeUmServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteTagOutrasInformacoes>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), infisc::kVersaoDados100),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "1.0"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), "versao"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::ConsultaLoteComNumeroLote>(), "1"),
};

// The message as XML straight in the request element; the service
// namespace the envelope's default one; no action.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view elemento, std::string_view resposta) {
  return {.Metodo = m, .Operacao = elemento, .NameSpace = TLocalNameSpace::NoEnvelope,
          .Forma = TFormaMensagem::Inline, .Resposta1 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "enviarLoteNotasRequest", "confirmaLote"),
    Op(TMetodo::tmConsultarLote, "obterCriticaLoteRequest", "resultadoLote"),
    Op(TMetodo::tmConsultarNFSePorChave, "obterNotaFiscalRequest", "resPedidoNFSe"),
    Op(TMetodo::tmConsultarNFSePorFaixa, "obterLoteNotaFiscalRequest", "resPedidoLoteNFSe"),
    Op(TMetodo::tmCancelarNFSe, "cancelarNotaFiscalRequest", "resCancelaNFSe"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceInfisc,
    .NameSpaceHomologacao = kNameSpaceInfisc,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaSemEspacos,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

// The note entries of a reply: its "NFS-e" children, else its "NFSe".
std::vector<TVozuXmlNode*> Entradas(const TVozuXmlNode* ARaiz) {
  std::vector<TVozuXmlNode*> r = ARaiz->ChildNodes().FindAllLocal("NFS-e");
  if (r.empty()) r = ARaiz->ChildNodes().FindAllLocal("NFSe");
  return r;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoInfisc{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .MsgDados = kMsgDados,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceInfisc,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Infisc",
    .Leitor = "TNFSeR_Infisc",
    .Tabelas = infisc::kTabelas,
};

// ---- codes ----

std::string TVozuNFSeProviderInfisc::SimNaoToStr(TnfseSimNao t) {
  switch (t) {
    case TnfseSimNao::snSim: return "S";
    case TnfseSimNao::snNao: return "N";
    default: return {};
  }
}

TnfseSimNao TVozuNFSeProviderInfisc::StrToSimNao(bool& Ok, const std::string& s) {
  Ok = s == "S" || s == "N";
  return s == "S" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
}

// ---- messages ----

std::string TVozuNFSeProviderInfisc::AtributoVersaoInfisc() {
  const TConfigWebServices& ws = GetConfigWebServices();
  return " " + ws.NomeAtributoVersao + "=\"" + ws.VersaoAtributo + "\"";
}

std::string TVozuNFSeProviderInfisc::Pedido(std::string_view ARaiz, const std::string& AConteudo) {
  return "<" + std::string(ARaiz) + AtributoVersaoInfisc() + ">" + Elemento("CNPJ", fnd::OnlyNumber(CNPJEmitente())) +
         AConteudo + "</" + std::string(ARaiz) + ">";
}

void TVozuNFSeProviderInfisc::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                     const std::string& ALista, const std::string& AMensagem) {
  LerMotivos(ARaiz, AResposta, ALista, AMensagem, "");
}

void TVozuNFSeProviderInfisc::LerMotivos(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                         const std::string& ALista, const std::string& AMensagem,
                                         const std::string& ASituacao) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* lista = Filho(ARaiz, ALista);
  if (lista == nullptr) lista = ARaiz;
  for (const TVozuXmlNode* item : lista->ChildNodes().FindAllLocal(AMensagem)) {
    std::string texto = Texto(item, AMensagem);
    if (texto.empty()) texto = vero::rtl::Trim(item->Content());
    if (texto.empty()) continue;
    TNFSeEventoCollectionItem& m = ASituacao == "100" ? *AResposta.Alertas().New() : *AResposta.Erros().New();
    m.Codigo.clear();
    m.Descricao = texto;
    m.Correcao.clear();
  }
}

// ---- emission ----

std::string TVozuNFSeProviderInfisc::PrepararRpsParaLote(const std::string& AXml) {
  return "<NFS-e>" + fnd::SeparaDados(AXml, "NFS-e") + "</NFS-e>";
}

void TVozuNFSeProviderInfisc::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  AParams.Versao = AtributoVersaoInfisc();
  AResposta.SetXmlEnvio("<envioLote" + AParams.Versao + ">" + Elemento("CNPJ", fnd::OnlyNumber(CNPJEmitente())) +
                        "<dhTrans>" + vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", Agora()) + "</dhTrans>" +
                        AParams.Xml + "</envioLote>");
}

TVozuXmlNode* TVozuNFSeProviderInfisc::LerRetornoLote(TVozuXmlDocument& ADoc, TNFSeWebserviceResponse& AResposta) {
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, ADoc);
  if (raiz == nullptr) return nullptr;
  AResposta.Lote = Texto(raiz, "cLote");
  AResposta.Data = DataHora(raiz, "dhRecbto");
  AResposta.Situacao = Texto(raiz, "sit");
  return raiz;
}

void TVozuNFSeProviderInfisc::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRetornoLote(doc, AResposta);
    if (raiz == nullptr) return;
    ProcessarMensagemErros(raiz, AResposta, "motivos", "mot");
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// ---- lot query ----

void TVozuNFSeProviderInfisc::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  if (AResposta.Lote.empty()) {
    AdicionarErro(AResposta, "X111", "Número do Lote não informado.");
    return;
  }
  AResposta.SetXmlEnvio(Pedido("pedidoStatusLote", Elemento("cLote", AResposta.Lote)));
}

void TVozuNFSeProviderInfisc::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRetornoLote(doc, AResposta);
    if (raiz == nullptr) return;
    const std::vector<TVozuXmlNode*> entradas = Entradas(raiz);
    if (entradas.empty()) {
      AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    for (TVozuXmlNode* entrada : entradas) {
      AResposta.IdNota = Texto(entrada, "chvAcessoNFSe");
      AResposta.Situacao = Texto(entrada, "sit");
      TNFSeResumoCollectionItem& r = *AResposta.Resumos().New();
      r.ChaveAcesso = AResposta.IdNota;
      r.Situacao = AResposta.Situacao;
      LerMotivos(entrada, AResposta, "motivos", "mot", AResposta.Situacao);
    }
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// ---- NFS-e queries ----

void TVozuNFSeProviderInfisc::PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) {
  AResposta.Metodo = TMetodo::tmConsultarNFSePorFaixa;
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  const auto data = [](std::string_view nome, vero::rtl::TDateTime d) {
    return Elemento(nome, vero::rtl::FormatDateTime("yyyy-mm-dd", d));
  };
  const std::string numeros = Elemento("notaInicial", inf.NumeroIniNFSe) + Elemento("notaFinal", inf.NumeroFinNFSe);
  std::string selecao;
  if (GetConfigGeral().Versao == TVersaoNFSe::ve101) {
    selecao = numeros;
    if (inf.DataInicial != 0) selecao += data("emissaoInicial", inf.DataInicial);
    if (inf.DataFinal != 0) selecao += data("emissaoFinal", inf.DataFinal);
  } else if (!inf.NumeroIniNFSe.empty() && !inf.NumeroFinNFSe.empty()) {
    selecao = numeros;
  } else {
    // A zero date goes as the first day of the date scale.
    selecao = data("emissaoInicial", inf.DataInicial) + data("emissaoFinal", inf.DataFinal);
  }
  if (!inf.SerieNFSe.empty()) selecao += Elemento("serieNotaFiscal", inf.SerieNFSe);
  AResposta.SetXmlEnvio(Pedido("pedidoLoteNFSe", selecao));
}

void TVozuNFSeProviderInfisc::PrepararConsultaNFSeporChave(TNFSeConsultaNFSeResponse& AResposta) {
  const std::string& chave = AResposta.InfConsultaNFSe().ChaveNFSe;
  if (chave.empty()) {
    AdicionarErro(AResposta, "X118", "Chave da NFSe não informada.");
    return;
  }
  AResposta.Metodo = TMetodo::tmConsultarNFSePorChave;
  AResposta.SetXmlEnvio(Pedido("pedidoNFSe", Elemento("chvAcessoNFS-e", chave)));
}

void TVozuNFSeProviderInfisc::LerNotas(TNFSeConsultaNFSeResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    ProcessarMensagemErros(raiz, AResposta, "motivos", "mot");
    const std::vector<TVozuXmlNode*> entradas = Entradas(raiz);
    if (entradas.empty()) {
      AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    for (TVozuXmlNode* entrada : entradas) {
      // An entry without its identification ends the reading, quietly.
      TVozuXmlNode* id = Filho(Filho(entrada, "infNFSe"), "Id");
      if (id == nullptr) return;
      const std::string numero = Texto(id, "nNFS-e");
      TNotaFiscal& nota = CarregarXmlNfse(Componente().NotasFiscais().FindByNFSe(numero), *entrada);
      SalvarXmlNfse(nota, fnd::OnlyNumber(numero));
    }
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderInfisc::TratarRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) {
  LerNotas(AResposta);
}

void TVozuNFSeProviderInfisc::TratarRetornoConsultaNFSeporChave(TNFSeConsultaNFSeResponse& AResposta) {
  LerNotas(AResposta);
}

// ---- cancellation ----

void TVozuNFSeProviderInfisc::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.ChaveNFSe.empty()) {
    AdicionarErro(AResposta, "X118", "Chave da NFSe não informada.");
    return;
  }
  if (inf.CodCancelamento.empty()) {
    AdicionarErro(AResposta, "X109", "Código de Cancelamento não informado.");
    return;
  }
  // "motivo" carries the cancellation code, not the reason's text.
  AResposta.SetXmlEnvio(Pedido("pedCancelaNFSe", Elemento("chvAcessoNFS-e", inf.ChaveNFSe) +
                                                     Elemento("motivo", inf.CodCancelamento)));
}

void TVozuNFSeProviderInfisc::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    ProcessarMensagemErros(raiz, AResposta, "motivos", "mot");
    AResposta.DataCanc = DataHora(raiz, "dhRecbto");
    AResposta.Protocolo = Texto(raiz, "nProt");
    AResposta.Situacao = Texto(raiz, "sit");
    if (AResposta.Situacao == "100") AResposta.DescSituacao = "NFS-e Cancelada";
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

}  // namespace vero::documents::nfse
