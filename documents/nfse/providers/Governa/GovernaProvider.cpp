#include "documents/nfse/providers/Governa/GovernaProvider.h"

#include <exception>
#include <vector>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;
using TI = TTipoIni;
using G = TConfigGeral;
using SC = TConfigSchemas;
using S = TVozuNFSeXServicosDispobilizados;
using P = TVozuNFSeXParticularidades;
using A = TVozuNFSeXAutenticacao;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarLoteAposEnvio>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerCertificado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAcesso>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteMaisDeUmServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteTagOutrasInformacoes>(), "1"),
};
// No message is validated.
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// "tem:" + operation around the message escaped whole ("&" too) in
// "pArquivoXML"; the action the namespace and the operation.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view r1, std::string_view r2) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "tem", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "tem:pArquivoXML", .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Modelo,
          .TextoAcao = "{NameSpace}{Operacao}", .Resposta1 = r1, .Resposta2 = r2};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "RecepcionarLoteRpsResult", "tcRetornoLoteRps"),
    Op(TMetodo::tmConsultarNFSePorRps, "RecepcionarConsultaRPS", "RecepcionarConsultaRPSResult",
       "tcRetornoConsultaRPS"),
    Op(TMetodo::tmCancelarNFSe, "RecepcionarLoteNotasCanceladas", "RecepcionarLoteNotasCanceladasResult",
       "tcRetornoLoteCancelamento"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceGoverna,
    .NameSpaceHomologacao = kNameSpaceGoverna,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaTexto,
    // The access key travels inside every message.
    .SegredosNaMensagem = true,
};

constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "tcRetornoLoteRps"},
    {TServicoNFSe::ConsultaNFSeporRps, "tcRetornoConsultaRPS"},
    {TServicoNFSe::CancelaNFSe, "tcRetornoLoteCancelamento"},
};

// An item's description: "tsDesOco", else its whole text.
std::string Descricao(const TVozuXmlNode* item) {
  std::string d = Texto(item, "tsDesOco");
  return d.empty() ? vero::rtl::Trim(item->Content()) : d;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoGoverna{
    .Geral = kGeral,
    .Schemas = kSchemas,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceGoverna,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Governa",
    .Leitor = "TNFSeR_Governa",
    .Retornos = kRetornos,
};

void TVozuNFSeProviderGoverna::Configuracao() {
  TVozuNFSeProviderGovernaBase::Configuracao();
  VersaoArquivo = GetConfigGeral().Params.ValorParametro("VersaoArquivo");
}

std::string TVozuNFSeProviderGoverna::PrepararRpsParaLote(const std::string& AXml) {
  return "<tcRps>" + fnd::SeparaDados(AXml, "tcRps") + "</tcRps>";
}

std::string TVozuNFSeProviderGoverna::Cabecalho() const {
  const auto& emitente = Componente().Configuracoes().Geral().Emitente();
  return Elemento("tsCodCadBic", fnd::OnlyNumber(emitente.InscMun)) + Elemento("tsVrsArq", VersaoArquivo) +
         Elemento("tsChvAcs", emitente.WSChaveAcesso);
}

void TVozuNFSeProviderGoverna::ProcessarMensagemErros(TVozuXmlNode* ANo, TNFSeWebserviceResponse& AResposta,
                                                      const std::string& ALista, const std::string& AMensagem) {
  if (ANo == nullptr) return;
  const TVozuXmlNode* lista = ALista.empty() ? nullptr : Filho(ANo, ALista);
  if (lista == nullptr) lista = ANo;
  for (const TVozuXmlNode* item : lista->ChildNodes().FindAllLocal(AMensagem)) {
    const std::string flag = Texto(item, "tsFlgEtt");
    if (flag == "V") continue;
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo = flag;
    e.Descricao = Descricao(item);
  }
}

TVozuXmlNode* TVozuNFSeProviderGoverna::LerRaiz(TNFSeWebserviceResponse& AResposta, TVozuXmlDocument& ADoc,
                                                const std::string& AValidacao) {
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, ADoc);
  if (raiz == nullptr) return nullptr;
  ProcessarMensagemErros(raiz, AResposta, "", AValidacao);
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  return raiz;
}

// ======== emission ========

void TVozuNFSeProviderGoverna::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  // The batch number is not sent.
  AResposta.SetXmlEnvio("<tcLoteRps>" + Cabecalho() + AParams.Xml + "</tcLoteRps>");
}

void TVozuNFSeProviderGoverna::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRaiz(AResposta, doc, "tcValidaLoteRps");
    if (raiz == nullptr) return;
    const TVozuXmlNode* ret = Filho(raiz, "tcRetRps");
    if (ret == nullptr) return;
    const std::vector<TVozuXmlNode*> itens = ret->ChildNodes().FindAllLocal("tcInfRetRps");
    if (itens.empty()) {
      AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    for (const TVozuXmlNode* item : itens) {
      const std::string flag = Texto(item, "tsFlgRet");
      const std::string descricao = Texto(item, "tsDesOco");
      if (flag != "V") AdicionarErro(AResposta, flag, Descricao(item));
      TNFSeResumoCollectionItem& r = *AResposta.Resumos().New();
      r.NumeroRps = Texto(item, "tsNumRps");
      r.NumeroNota = Texto(item, "tsNumNot");
      r.CodigoVerificacao = Texto(item, "tsCodVer");
      r.Situacao = flag;
      r.DescSituacao = descricao;
      // The response ends with the last item's values.
      AResposta.NumeroRps = r.NumeroRps;
      AResposta.NumeroNota = r.NumeroNota;
      AResposta.CodigoVerificacao = r.CodigoVerificacao;
      AResposta.Situacao = flag;
      AResposta.DescSituacao = descricao;
    }
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// ======== RPS query ========

void TVozuNFSeProviderGoverna::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  if (AResposta.NumRPS.empty()) {
    AdicionarErro(AResposta, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  if (AResposta.CodVerificacao.empty()) {
    AdicionarErro(AResposta, "X117", "Código de Verificação/Validação não informado.");
    return;
  }
  AResposta.SetXmlEnvio("<tcConsultaRPS>" + Cabecalho() + "<tcInfConsultaRPS>" +
                        Elemento("tsNumRPS", AResposta.NumRPS) + Elemento("tsCodVer", AResposta.CodVerificacao) +
                        "</tcInfConsultaRPS></tcConsultaRPS>");
}

void TVozuNFSeProviderGoverna::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRaiz(AResposta, doc, "tcValidaConsultaRPS");
    if (raiz == nullptr) return;
    const TVozuXmlNode* inf = Filho(Filho(raiz, "tcRetConsultaRPS"), "tcInfRetConsultaRPS");
    if (inf == nullptr) return;
    AResposta.NumeroRps = Texto(inf, "tsNumRps");
    AResposta.NumeroNota = Texto(inf, "tsNumNot");
    AResposta.CodigoVerificacao = Texto(inf, "tsCodVer");
    AResposta.Situacao = Texto(inf, "tsFlgRet");
    AResposta.DescSituacao = Texto(inf, "tsDesOco");
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// ======== cancellation ========

void TVozuNFSeProviderGoverna::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroNFSe.empty()) {
    AdicionarErro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  if (inf.CodVerificacao.empty()) {
    AdicionarErro(AResposta, "X117", "Código de Verificação/Validação não informado.");
    return;
  }
  if (inf.MotCancelamento.empty()) {
    AdicionarErro(AResposta, "X110", "Motivo do Cancelamento não informado.");
    return;
  }
  AResposta.SetXmlEnvio("<tcLoteCancelamento>" + Cabecalho() + "<tcNotCan><tcInfNotCan>" +
                        Elemento("tsNumNot", inf.NumeroNFSe) + Elemento("tsCodVer", inf.CodVerificacao) +
                        Elemento("tsDesMotCan", inf.MotCancelamento) + "</tcInfNotCan></tcNotCan></tcLoteCancelamento>");
}

void TVozuNFSeProviderGoverna::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRaiz(AResposta, doc, "tcValidaLoteCancelamento");
    if (raiz == nullptr) return;
    const TVozuXmlNode* ret = Filho(raiz, "tcRetNotCan");
    if (ret == nullptr) return;
    const std::vector<TVozuXmlNode*> itens = ret->ChildNodes().FindAllLocal("tcInfRetNotCan");
    if (itens.empty()) {
      AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    for (const TVozuXmlNode* item : itens) {
      const std::string flag = Texto(item, "tsFlgRet");
      // A refused cancellation is no success.
      if (flag != "V") AdicionarErro(AResposta, flag, Descricao(item));
      TNFSeResumoCollectionItem& r = *AResposta.Resumos().New();
      r.NumeroNota = Texto(item, "tsNumNot");
      r.CodigoVerificacao = Texto(item, "tsCodVer");
      r.Situacao = flag;
      r.DescSituacao = Texto(item, "tsDesOco");
      AResposta.NumeroNota = r.NumeroNota;
      AResposta.CodigoVerificacao = r.CodigoVerificacao;
      AResposta.CodVerificacao = r.CodigoVerificacao;
      AResposta.Situacao = flag;
      AResposta.DescSituacao = r.DescSituacao;
    }
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

}  // namespace vero::documents::nfse
