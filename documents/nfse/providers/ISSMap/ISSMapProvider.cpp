#include "documents/nfse/providers/ISSMap/ISSMapProvider.h"

#include <exception>
#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/layouts/ISSMap/ISSMapCampos.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/crypto/VozuAES.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    // The system answers no query by NFS-e number: the query after a
    // cancellation would only fail a cancellation that succeeded.
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "3"),  // meUnitario
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAcesso>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAutorizacao>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLinkNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
};

// Every operation at its address plus the provider's path, the message as
// it is (none for a GET).
constexpr TOperacaoRest kOperacoesRest[] = {
    {.Metodo = TMetodo::tmGerar, .Path = "{Path}"},
    {.Metodo = TMetodo::tmConsultarNFSePorRps, .Path = "{Path}", .Corpo = TCorpoRest::Nenhum},
    {.Metodo = TMetodo::tmConsultarNFSe, .Path = "{Path}"},
    {.Metodo = TMetodo::tmConsultarLinkNFSe, .Path = "{Path}", .Corpo = TCorpoRest::Nenhum},
    {.Metodo = TMetodo::tmCancelarNFSe, .Path = "{Path}"},
};
constexpr auto kLimpeza = LimpezaPadraoCom({{TPassoLimpeza::LimparTextoRetorno}});
constexpr TDefinicaoClienteSoap kCliente{
    .Limpeza = kLimpeza,
    .OperacoesRest = kOperacoesRest,
    // The RPS and the cancellation carry the access key in clear.
    .SegredosNaMensagem = true,
};

struct TCodigoISSMap {
  int Codigo;
  std::string_view Texto;
};
constexpr TCodigoISSMap kCodigos[] = {
    {100, "Processo concluído com sucesso"},
    {200, "Erro no recebimento dos dados"},
    {201, "Código da chave de criptografia (campo Key) Inválida"},
    {202, "Erro de criptografia"},
    {203, "Cadastro Contribuinte Mobiliário (CCM) não existe"},
    {204, "CNPJ/CPF do prestador não é a mesma do CCM dono da chave"},
    {205, "Senha Incorreta ou Inválida"},
    {206, "RPS Inválida (Não encontrou a RPS)"},
    {207, "RPS foi cancelada"},
    {208, "RPS possui uma solicitação de cancelamento"},
    {209, "O prazo para cancelamento da nota expirou"},
    {210, "Bloqueio de Competencia - Notas em aberto para geração de guia de ISSQN"},
    {212, "Contribuinte não liberado para emitir de RPS"},
    {213, "Contribuinte está bloqueado no sistema IssMap"},
    {221, "Erro na validação do campo Número da RPS"},
    {222, "Erro na validação do campo Data/Hora de Emissão da Nota"},
    {223, "Erro na validação do campo Descrição do Serviço da Nota"},
    {224, "Erro na validação do campo Flag de Cancelamento da Nota"},
    {225, "Erro na validação do campo Motivo do Cancelamento da Nota"},
    {226, "Erro na validação do campo Flag Retido na Fonte"},
    {227, "Erro na validação do campo Local de Execução"},
    {228, "Erro na validação do campo Código do Serviço Prestado"},
    {229, "Erro na validação do campo Serviço Prestado"},
    {230, "Erro na validação do campo Valor da Nota"},
    {231, "Erro na validação do campo Valor das Deduções"},
    {232, "Erro na validação do campo Valor da Base de Cálculo"},
    {233, "Erro na validação do campo Alíquota"},
    {234, "Erro na validação do campo Valor do ISS"},
    {235, "Retenção não permitida"},
    {236, "Retenção não permitida para pessoa física"},
    {237, "E-mail Tomador Obrigatório em retenções"},
    {241, "Erro na validação do campo CPF/CNPJ do Prestador"},
    {242, "Erro na validação do campo Nome/Razão do Prestador"},
    {243, "Erro na validação do campo Endereço do Prestador"},
    {244, "Erro na validação do campo Cidade do Prestador"},
    {245, "Erro na validação do campo de Inscrição Municipal do Prestador"},
    {246, "Erro na validação do campo Inscrição Estadual/Registro Geral do Prestador"},
    {247, "Erro na validação do campo Estado do Prestador"},
    {248, "Erro na validação do campo CEP do Prestador"},
    {249, "Erro na validação do campo Email do Prestador"},
    {251, "Erro na validação do campo CPF/CNPJ do Tomador"},
    {252, "Erro na validação do campo Nome/Razão do Tomador"},
    {253, "Erro na validação do campo Endereço do Tomador"},
    {254, "Erro na validação do campo Cidade do Tomador"},
    {255, "Erro na validação do campo Inscrição Municipal do Tomador"},
    {256, "Erro na validação do campo Inscrição Estadual/Registro Geral do Tomador"},
    {257, "Erro na validação do campo Estado do Tomador"},
    {258, "Erro na validação do campo CEP do Tomador"},
    {259, "Erro na validação do campo Email do Tomador"},
    {261, "Erro na validação da Pass"},
    {262, "Erro na validação da Key"},
    {271, "Erro de validação na porcentagem do campo porcentagemPIS"},
    {272, "Erro de validação na porcentagem do campo porcentagemCOFINS"},
    {273, "Erro de validação na porcentagem do campo porcentagemCSLL"},
    {274, "Erro de validação na porcentagem do campo porcentagemIRRF"},
    {275, "Erro de validação na porcentagem do campo porcentagemINSS"},
    {276, "Erro de validação na porcentagem do campo porcentagemOutros"},
    {281, "Erro de validação no valor do campo valorPIS"},
    {282, "Erro de validação no valor do campo valorCOFINS"},
    {283, "Erro de validação no valor do campo valorCSLL"},
    {284, "Erro de validação no valor do campo valorIRRF"},
    {285, "Erro de validação no valor do campo valorINSS"},
    {286, "Erro de validação no valor do campo valorOutros"},
    {290, "Erro na validação do serviço"},
    {294, "Sua cidade não permite este serviço"},
    {295, "Solicitação de Integração Pendente"},
    {296, "Solicitação Indeferida"},
    {297, "Integração Bloqueada"},
    {298, "Emissão de RPS não permitida em Homologação"},
    {299, "Sua cidade não possui emissão de RPS"},
};
constexpr int kCodigoSucesso = 100;

constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

// A value in a path: one segment, percent-encoded.
std::string Segmento(const std::string& AValor) { return "/" + fnd::EncodeURLElement(AValor); }

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSMap{
    .Geral = kGeral,
    .Cliente = TTipoClienteNFSe::NoSoap,
    .MimeType = "application/xml",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSMap",
    .Leitor = "TNFSeR_ISSMap",
};

std::string_view CodigoErroDescricaoISSMap(int ACodigo) {
  for (const TCodigoISSMap& c : kCodigos)
    if (c.Codigo == ACodigo) return c.Texto;
  return "Código de erro não catalogado";
}

std::string TVozuNFSeProviderISSMap::CodigoCidade() { return GetConfigGeral().Params.ValorParametro("CodigoCidade"); }

std::string TVozuNFSeProviderISSMap::PrepararRpsParaLote(const std::string& AXml) {
  return "<rps>" + fnd::SeparaDados(AXml, "rps") + "</rps>";
}

void TVozuNFSeProviderISSMap::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  TNotasFiscais& notas = Componente().NotasFiscais();
  if (notas.Count() == 0) Erro(AResposta, "X002", "Nenhum RPS adicionado ao componente.");
  if (notas.Count() > AResposta.MaxRps)
    Erro(AResposta, "X003",
         "Conjunto de DPS transmitidos (máximo de " + std::to_string(AResposta.MaxRps) + " DPS)" +
             " excedido. Quantidade atual: " + std::to_string(notas.Count()));
  if (AResposta.Erros().Count() > 0) return;
  std::string mensagem;
  for (int i = 0; i < notas.Count(); ++i) {
    TNotaFiscal& nota = notas.Items(i);
    std::string xml, alertas;
    GerarXml(nota.NFSe(), xml, alertas);
    xml = fnd::ChangeLineBreak(fnd::ConverteXMLtoUTF8(xml), "");
    // The saved copy without the access key the record carries in clear.
    nota.XmlRps = MascararSegredos(&Componente(), xml);
    SalvarXmlRps(nota, nota.NFSe().IdentificacaoRps.Numero + nota.NFSe().IdentificacaoRps.Serie);
    nota.XmlRps = xml;
    mensagem += xml;
  }
  AResposta.SetXmlEnvio(mensagem);
  Method = "POST";
  Path = (GetConfigGeral().Ambiente == VozuDFeConversao::TVozuTipoAmbiente::taProducao ? "/novo/enviar"
                                                                                       : "/teste/enviar") +
         Segmento(CodigoCidade());
}

void TVozuNFSeProviderISSMap::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  const std::string tomador = AResposta.InfConsultaNFSe() ? AResposta.InfConsultaNFSe()->CNPJTomador : "";
  if (AResposta.NumeroRps.empty()) {
    Erro(AResposta, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  if (tomador.empty()) {
    Erro(AResposta, "X127", "CNPJ do Tomador não informado.");
    return;
  }
  Method = "GET";
  Path = "/consulta" + Segmento(CodigoCidade()) + Segmento(CNPJEmitente()) + Segmento(tomador) +
         Segmento(AResposta.NumeroRps);
  AResposta.SetXmlEnvio("");
}

void TVozuNFSeProviderISSMap::PrepararConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) {
  const int rps = AResposta.InfConsultaLinkNFSe().NumeroRps;
  if (rps == 0) {
    Erro(AResposta, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  Method = "GET";
  Path = "/QRCode" + Segmento(CodigoCidade()) + Segmento(CNPJEmitente()) + Segmento(std::to_string(rps));
  AResposta.SetXmlEnvio("");
}

void TVozuNFSeProviderISSMap::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroRps == 0) {
    Erro(AResposta, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  if (inf.CNPJCPFTomador.empty()) {
    Erro(AResposta, "X127", "CNPJ do Tomador não informado.");
    return;
  }
  if (inf.MotCancelamento.empty()) {
    Erro(AResposta, "X110", "Motivo do Cancelamento não informado.");
    return;
  }
  const auto& emitente = Componente().Configuracoes().Geral().Emitente();
  // One cipher for the whole message, keyed once.
  fnd::TVozuAESBloco aes(emitente.WSChaveAutoriz);
  const auto campo = [&aes](std::string_view nome, const std::string& valor) {
    // The Base64 text needs no escaping.
    return "<" + std::string(nome) + ">" + issmap::Cifrado(aes, valor) + "</" + std::string(nome) + ">";
  };
  AResposta.SetXmlEnvio("<cartaCancelamento>" + campo("cpf_cnpj_pre", CNPJEmitente()) +
                        campo("cpf_cnpj_tom", inf.CNPJCPFTomador) + "<Key>" +
                        fnd::EscaparTextoXml(emitente.WSChaveAcesso) + "</Key>" +
                        campo("motivoCancelamento", inf.MotCancelamento) +
                        campo("num_RPS", std::to_string(inf.NumeroRps)) + campo("pass", emitente.WSSenha) +
                        "</cartaCancelamento>");
  Method = "POST";
  Path = "/cancela" + Segmento(CodigoCidade());
}

void TVozuNFSeProviderISSMap::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                     const std::string&, const std::string&) {
  const std::string codigo = leitura::Texto(ARaiz, "codigo");
  const int numero = static_cast<int>(vero::rtl::StrToInt64Def(codigo, 0));
  // A successful process is no error of the run.
  TNFSeEventoCollectionItem& e = numero == kCodigoSucesso ? *AResposta.Alertas().New() : *AResposta.Erros().New();
  e.Codigo = codigo;
  e.Descricao = std::string(CodigoErroDescricaoISSMap(numero));
  e.Correcao.clear();
}

void TVozuNFSeProviderISSMap::LerRetorno(TNFSeWebserviceResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    ProcessarMensagemErros(raiz, AResposta, "", "");
    AResposta.Sucesso = AResposta.Erros().Count() == 0;
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderISSMap::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) { LerRetorno(AResposta); }
void TVozuNFSeProviderISSMap::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  LerRetorno(AResposta);
}
void TVozuNFSeProviderISSMap::TratarRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) {
  LerRetorno(AResposta);
}
void TVozuNFSeProviderISSMap::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) { LerRetorno(AResposta); }

}  // namespace vero::documents::nfse
