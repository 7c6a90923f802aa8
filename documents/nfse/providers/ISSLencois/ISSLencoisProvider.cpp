#include "documents/nfse/providers/ISSLencois/ISSLencoisProvider.h"

#include <exception>
#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;
using leitura::DataHora;
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;

constexpr std::string_view kNameSpaceGeracao = "NotaFiscal-Geracao.xsd";
constexpr std::string_view kNameSpaceCancelamento = "NotaFiscal-Cancelamento.xsd";

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "3"),  // meUnitario
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerCertificado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
};
using MD = TConfigMsgDados;
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRps, &TDocElement::ElementoInf>(), "InfDeclaracaoPrestacaoServico"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRps, &TDocElement::ElementoDoc>(), "Rps"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &TDocElement::NameSpace>(), kNameSpaceCancelamento),
};
using SC = TConfigSchemas;
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Texto, Membro<&SC::GerarNFSe>(), kNameSpaceGeracao),
    pv::Valor<SC>(TI::Texto, Membro<&SC::CancelarNFSe>(), kNameSpaceCancelamento),
};

// The registration and password beside the message, escaped whole in
// "xml" (an "&" of its texts must reach the service as it was written).
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view antes, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "apl2", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "apl2:xml", .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Modelo,
          .TextoAcao = "{NameSpace}{Operacao}", .Resposta1 = resposta, .Antes = antes};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmGerar, "GerarNotaFiscal",
       "<apl2:inscricaoMunicipal>{InscMun}</apl2:inscricaoMunicipal><apl2:validacao>{Senha}</apl2:validacao>",
       "GerarNotaFiscalResult"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNotaFiscal",
       "<apl2:inscricao>{InscMun}</apl2:inscricao><apl2:validacao>{Senha}</apl2:validacao>",
       "CancelarNotaFiscalResult"),
};
// Its elements are then found without a namespace.
constexpr auto kLimpeza = LimpezaCompactaCom({{TPassoLimpeza::Substituir, " xmlns=\"NotaFiscal-Geracao.xsd\"", ""}});
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .FonteNameSpace = TFonteNameSpace::NameSpaceCidade,
};

constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

// The answer's note, its "Retorno"'s "url" the response's link: X201
// without the return, X203 without the note.
const TVozuXmlNode* NotaDoRetorno(const TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta) {
  const TVozuXmlNode* retorno = Filho(ARaiz, "Retorno");
  if (retorno == nullptr) {
    Erro(AResposta, "X201", "WebService retornou um XML vazio.");
    return nullptr;
  }
  AResposta.Link = Texto(retorno, "url");
  const TVozuXmlNode* nota = Filho(retorno, "Nota");
  if (nota == nullptr) Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
  return nota;
}

// The component's first note, which takes the returned one.
TNotaFiscal& PrimeiraNota(TVozuNFSeX& AComponente) {
  if (AComponente.NotasFiscais().Count() == 0) throw vero::rtl::Exception("Nenhum RPS adicionado ao componente.");
  return AComponente.NotasFiscais().Items(0);
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSLencois{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Schemas = kSchemas,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceGeracao,
    .Schema = "***",
    .Cliente = TTipoClienteNFSe::Soap12,
    .MimeType = "application/soap+xml",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSLencois",
    .Leitor = "TNFSeR_ISSLencois",
};

void TVozuNFSeProviderISSLencois::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  AResposta.SetXmlEnvio(AParams.Xml);
}

void TVozuNFSeProviderISSLencois::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroNFSe.empty()) return Erro(AResposta, "X108", "Número da NFSe não informado.");
  if (inf.NumeroRps == 0) return Erro(AResposta, "X102", "Número do RPS/DPS não informado. - PAS");
  if (inf.DataEmissaoNFSe == 0) return Erro(AResposta, "X122", "Data Emissão da NFSe não informada.");
  if (inf.MotCancelamento.empty()) return Erro(AResposta, "X110", "Motivo do Cancelamento não informado.");
  if (inf.CodCancelamento.empty()) return Erro(AResposta, "X109", "Código de Cancelamento não informado.");
  if (inf.CodVerificacao.empty())
    return Erro(AResposta, "X117", "Código de Verificação/Validação não informado.");
  AResposta.SetXmlEnvio("<Nota xmlns=\"" + GetConfigMsgDados().CancelarNFSe.NameSpace + "\"><Versao>1.1</Versao>" +
                        Elemento("InscricaoMunicipal", vero::rtl::Trim(InscMunEmitente())) + "<PASNF>" +
                        Elemento("Numero", std::to_string(inf.NumeroRps)) +
                        Elemento("Data", vero::rtl::FormatDateTime("yyyy-mm-dd", inf.DataEmissaoNFSe)) + "</PASNF>" +
                        Elemento("NotaNumero", inf.NumeroNFSe) + Elemento("CodigoValidacao", inf.CodVerificacao) +
                        Elemento("DescricaoCancelamento", inf.MotCancelamento) +
                        Elemento("CodigoCancelamento", inf.CodCancelamento) + "</Nota>");
}

void TVozuNFSeProviderISSLencois::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                         const std::string& ALista, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* lista = Filho(ARaiz, ALista);
  if (lista == nullptr) lista = ARaiz;
  for (const TVozuXmlNode* item : lista->ChildNodes().FindAllLocal(AMensagem)) {
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo = Texto(item, "Codigo");
    e.Descricao = Texto(item, "Descricao");
    if (e.Descricao.empty()) e.Descricao = vero::rtl::Trim(item->Content());
    e.Correcao = Texto(item, "AvisoTecnico");
  }
}

void TVozuNFSeProviderISSLencois::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    ProcessarMensagemErros(raiz, AResposta, "Erros", "Erro");
    AResposta.Sucesso = AResposta.Erros().Count() == 0;
    if (!AResposta.Sucesso) return;
    const TVozuXmlNode* nota = NotaDoRetorno(raiz, AResposta);
    if (nota == nullptr) return;
    TNotaFiscal& carregada = CarregarXmlNfse(&PrimeiraNota(Componente()), *nota);
    const TNFSe& n = carregada.NFSe();
    AResposta.CodigoVerificacao = n.CodigoVerificacao;
    AResposta.NumeroNota = n.Numero;
    AResposta.Lote = n.NumeroLote;
    AResposta.Data = n.DataEmissao;
    AResposta.DataCanc = n.NfseCancelamento.DataHora;
    AResposta.NumeroRps = n.IdentificacaoRps.Numero;
    carregada.NFSe().Link = AResposta.Link;
    SalvarXmlNfse(carregada, vero::foundation::OnlyNumber(n.Numero));
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderISSLencois::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    ProcessarMensagemErros(raiz, AResposta, "Erros", "Erro");
    AResposta.Sucesso = AResposta.Erros().Count() == 0;
    const TVozuXmlNode* nota = NotaDoRetorno(raiz, AResposta);
    if (nota == nullptr) return;
    AResposta.CodigoVerificacao = Texto(nota, "CodigoValidacao");
    AResposta.NumeroNota = Texto(nota, "Numero");
    AResposta.RetCancelamento().NumeroNota = AResposta.NumeroNota;
    const TVozuXmlNode* cancelamento = Filho(nota, "Cancelamento");
    if (cancelamento == nullptr) Erro(AResposta, "X209", "Retorno do Cancelamento não encontrado.");
    if (const TVozuXmlNode* pas = Filho(cancelamento, "PAS")) {
      AResposta.Data = DataHora(pas, "DataGeracao", TFormatoCampo::fcData);
      AResposta.DataCanc = AResposta.Data;
      AResposta.RetCancelamento().DataHora = DataHora(pas, "DataProcessamento", TFormatoCampo::fcData);
      AResposta.RetCancelamento().Situacao = "Nota Cancelada";
      AResposta.RetCancelamento().MSgCanc = "NFS-e Cancelada com Sucesso";
      AResposta.RetCancelamento().Sucesso = "NFS-e Cancelada com Sucesso";
    }
    CarregarXmlNfse(&PrimeiraNota(Componente()), *nota);
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

}  // namespace vero::documents::nfse
