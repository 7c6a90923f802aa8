#include "documents/nfse/providers/GeisWeb/GeisWebProvider.h"

#include <exception>
#include <vector>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/GeisWeb/GeisWebCodigos.h"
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
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;
using TI = TTipoIni;
using G = TConfigGeral;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using SC = TConfigSchemas;
using S = TVozuNFSeXServicosDispobilizados;
using D = TDocElement;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "2"),  // meLoteSincrono
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteSincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLote>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLinkNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &D::ElementoInf>(), "Rps"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &D::ElementoDoc>(), "Rps"),
};
// Each RPS is signed before it joins the batch; the batch is not.
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
};
// Every other message is "***": not offered.
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Texto, Membro<&SC::RecepcionarSincrono>(), "envio_lote_rps.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarLote>(), "consulta_lote_rps.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarNFSe>(), "consulta_nfse.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::CancelarNFSe>(), "cancela_nfse.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarLinkNFSe>(), "baixa_nfse_pdf.xsd"),
};
constexpr TDescricaoCampo<SC> kSchemasReforma[] = {
    pv::Valor<SC>(TI::Texto, Membro<&SC::RecepcionarSincrono>(), "envio_lote_rps_reforma.xsd"),
};

// "geis:" + the operation element, its namespace (the service's address)
// declared on it, around the message escaped whole ("&" too); the action
// that address, "#" and the action name; the answer an element of its name
// inside one of the same name.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view elemento, std::string_view parametro, std::string_view acao,
                           std::string_view resposta) {
  return {.Metodo = m, .Operacao = elemento, .Prefixo = "geis", .NameSpace = TLocalNameSpace::NoElemento,
          .ArgMensagem = parametro, .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Modelo,
          .TextoAcao = acao, .Resposta1 = resposta, .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionarSincrono, "EnviaLoteRps", "EnviaLoteRps", "{NameSpace}#EnviaLoteRps",
       "EnviaLoteRpsResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultaLoteRpsRequest", "ConsultaLoteRps", "{NameSpace}#ConsultaLoteRps",
       "ConsultaLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSe, "ConsultaNfseRequest", "ConsultaNfse", "{NameSpace}#ConsultaNfse",
       "ConsultaNfseResposta"),
    Op(TMetodo::tmConsultarLinkNFSe, "GeraPDFNFSeRequest", "GeraPDFNFSe", "{NameSpace}#GeraPDFNFSe",
       "GeraPDFNFSeResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelaNfseRequest", "CancelaNfse", "{NameSpace}#CancelaNfse",
       "CancelaNfseResposta"),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::ConverteANSItoUTF8},
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::Substituir, "&", "&amp;"},
};
constexpr std::string_view kDeclaracoes[] = {
    "soapenv:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"",
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"",
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"",
};
// The service's address: production under the city's alias, homologation
// under the model city.
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = "urn:https://www.geisweb.com.br/producao/{Param.AliasCidade}/webservice/GeisWebServiceImpl.php",
    .NameSpaceHomologacao = "urn:https://www.geisweb.com.br/homologacao/modelo/webservice/GeisWebServiceImpl.php",
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .FonteNameSpace = TFonteNameSpace::ModeloTexto,
    .Declaracoes = kDeclaracoes,
};
constexpr TDefinicaoClienteSoap kClienteReforma{
    .NameSpaceProducao =
        "urn:https://www.geisweb.com.br/producao/reforma/{Param.AliasCidade}/webservice/GeisWebServiceImpl.php",
    .NameSpaceHomologacao =
        "urn:https://www.geisweb.com.br/homologacao/reforma/modelo/webservice/GeisWebServiceImpl.php",
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .FonteNameSpace = TFonteNameSpace::ModeloTexto,
    .Declaracoes = kDeclaracoes,
};

constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "EnviaLoteRpsResposta"},
    {TServicoNFSe::ConsultaLoteRps, "ConsultaLoteRpsResposta"},
    {TServicoNFSe::ConsultaNFSe, "ConsultaNfseResposta"},
    {TServicoNFSe::ConsultaLinkNFSe, "GeraPDFNFSeResposta"},
    {TServicoNFSe::CancelaNFSe, "CancelaNfseResposta"},
};

// "DD/MM/YYYY"; 0 for anything else.
vero::rtl::TDateTime DataBrasileira(const std::string& t) {
  if (t.size() < 10 || t[2] != '/' || t[5] != '/') return 0;
  const int d = vero::rtl::StrToIntDef(t.substr(0, 2), 0), m = vero::rtl::StrToIntDef(t.substr(3, 2), 0),
            a = vero::rtl::StrToIntDef(t.substr(6, 4), 0);
  if (d < 1 || d > 31 || m < 1 || m > 12 || a < 1) return 0;
  try {
    return vero::rtl::EncodeDate(a, m, d);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoGeisWeb{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .Schemas = kSchemas,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceGeisWeb,
    .Schema = "***",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_GeisWeb",
    .Leitor = "TNFSeR_GeisWeb",
    .Tabelas = geisweb::kTabelas,
    .Retornos = kRetornos,
};

extern const TDefinicaoProvedor kDefinicaoGeisWebReforma{
    .Schemas = kSchemasReforma,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceGeisWebReforma,
    .Operacoes = &kClienteReforma,
};

void TVozuNFSeProviderGeisWeb::Definicoes(std::vector<const TDefinicaoProvedor*>& ALista) const {
  TVozuNFSeProviderGeisWebBase::Definicoes(ALista);
  if (Componente().Configuracoes().Geral().Versao() == TVersaoNFSe::ve101) ALista.push_back(&kDefinicaoGeisWebReforma);
}

std::string TVozuNFSeProviderGeisWeb::RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t) {
  using R = TnfseRegimeEspecialTributacao;
  switch (t) {
    case R::retSimplesNacional: return "1 - Simples Nacional";
    case R::retMicroempresarioIndividual: return "2 - Microempresário Individual (MEI)";
    case R::retImune: return "4 - Imune";
    case R::retOutros: return "6 - Outros/Sem Vinculo";
    default: return {};
  }
}

std::string TVozuNFSeProviderGeisWeb::PrepararRpsParaLote(const std::string& AXml) {
  return "<Rps xmlns=\"" + NameSpaceURI() + "\">" + fnd::SeparaDados(AXml, "Rps") + "</Rps>";
}

void TVozuNFSeProviderGeisWeb::ProcessarMensagemErros(TVozuXmlNode* ANo, TNFSeWebserviceResponse& AResposta,
                                                      const std::string&, const std::string& AMensagem) {
  if (ANo == nullptr) return;
  for (const TVozuXmlNode* item : ANo->ChildNodes().FindAllLocal(AMensagem)) {
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo = Texto(item, "Erro");
    e.Descricao = Texto(item, "Status");
  }
}

TVozuXmlNode* TVozuNFSeProviderGeisWeb::LerRaiz(TNFSeWebserviceResponse& AResposta, TVozuXmlDocument& ADoc) {
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, ADoc);
  if (raiz == nullptr) return nullptr;
  ProcessarMensagemErros(raiz, AResposta, "", "Msg");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  return raiz;
}

TNotaFiscal& TVozuNFSeProviderGeisWeb::CarregarNota(const TVozuXmlNode* ANo, const std::string& ARps) {
  TNotasFiscais& notas = Componente().NotasFiscais();
  TNotaFiscal* achada = ARps.empty() ? nullptr : notas.FindByRps(ARps);
  TNotaFiscal& nota = CarregarXmlNfse(achada, *ANo);
  SalvarXmlNfse(nota, fnd::OnlyNumber(nota.NFSe().Numero));
  return nota;
}

bool TVozuNFSeProviderGeisWeb::CarregarNfses(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta) {
  const std::vector<TVozuXmlNode*> itens = ARaiz->ChildNodes().FindAllLocal("Nfse");
  if (itens.empty()) {
    AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
    return false;
  }
  // Each item's own RPS number: one without it is a note of its own.
  for (const TVozuXmlNode* item : itens) CarregarNota(item, Texto(Filho(item, "IdentificacaoNfse"), "NumeroRps"));
  return true;
}

// ======== emission ========

void TVozuNFSeProviderGeisWeb::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  AResposta.SetXmlEnvio("<EnviaLoteRps" + AParams.NameSpace + ">" + Elemento("CnpjCpf", fnd::OnlyNumber(CNPJEmitente())) +
                        Elemento("NumeroLote", AResposta.Lote) + AParams.Xml + "</EnviaLoteRps>");
}

void TVozuNFSeProviderGeisWeb::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRaiz(AResposta, doc);
    if (raiz == nullptr) return;
    const std::vector<TVozuXmlNode*> itens = raiz->ChildNodes().FindAllLocal("Nfse");
    if (itens.empty()) {
      AResposta.Sucesso = false;
      AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    for (const TVozuXmlNode* item : itens) {
      AResposta.Data = DataBrasileira(Texto(item, "DataLancamento"));
      AResposta.Link = vero::rtl::StringReplace(Texto(item, "LinkConsulta"), "&amp;", "&", vero::rtl::rfReplaceAll);
      // A note without its identification is not loaded.
      const TVozuXmlNode* id = Filho(item, "IdentificacaoNfse");
      if (id == nullptr) continue;
      AResposta.NumeroNota = Texto(id, "NumeroNfse");
      AResposta.CodigoVerificacao = Texto(id, "CodigoVerificacao");
      TNotaFiscal& nota = CarregarNota(item, Texto(id, "NumeroRps"));
      nota.NFSe().Numero = AResposta.NumeroNota;
      nota.NFSe().CodigoVerificacao = AResposta.CodigoVerificacao;
      SalvarXmlNfse(nota, fnd::OnlyNumber(nota.NFSe().Numero));
    }
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// ======== batch query ========

void TVozuNFSeProviderGeisWeb::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  if (AResposta.Lote.empty()) {
    AdicionarErro(AResposta, "X111", "Número do Lote não informado.");
    return;
  }
  const std::string cnpj = fnd::OnlyNumber(CNPJEmitente());
  AResposta.SetXmlEnvio("<ConsultaLoteRps>" + Elemento("CnpjCpf", cnpj) + "<Consulta>" +
                        Elemento("CnpjCpfPrestador", cnpj) + Elemento("NumeroLote", AResposta.Lote) +
                        "</Consulta></ConsultaLoteRps>");
}

void TVozuNFSeProviderGeisWeb::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRaiz(AResposta, doc);
    if (raiz == nullptr) return;
    const std::vector<TVozuXmlNode*> itens = raiz->ChildNodes().FindAllLocal("Rps");
    if (itens.empty()) {
      AdicionarErro(AResposta, "X208", "Não foi retornado nenhum Rps.");
      return;
    }
    for (const TVozuXmlNode* item : itens) {
      // Read afresh for every item: one without numbers never takes the
      // previous item's note.
      std::string rps = Texto(Filho(item, "IdentificacaoNfse"), "NumeroRps");
      if (rps.empty()) rps = Texto(Filho(item, "IdentificacaoRps"), "NumeroRps");
      CarregarNota(item, rps);
    }
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// ======== NFS-e by number, range or period ========

void TVozuNFSeProviderGeisWeb::PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  if (inf.NumeroIniNFSe.empty()) {
    AdicionarErro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  AResposta.Metodo = TMetodo::tmConsultarNFSe;
  const std::string n1 = fnd::OnlyNumber(inf.NumeroIniNFSe);
  std::string n2 = fnd::OnlyNumber(inf.NumeroFinNFSe);
  if (n2 == n1) {
    inf.NumeroFinNFSe.clear();
    n2.clear();
  }
  const bool semDatas = inf.DataInicial == 0 && inf.DataFinal == 0;
  std::string filtro;
  if (!n1.empty() && n2.empty() && semDatas)
    filtro = Elemento("NumeroNfse", n1) + "<DtInicial/><DtFinal/><NumeroInicial/><NumeroFinal/>";
  else if (!n1.empty() && !n2.empty() && semDatas)
    filtro = "<NumeroNfse/><DtInicial/><DtFinal/>" + Elemento("NumeroInicial", n1) + Elemento("NumeroFinal", n2);
  else if (n1.empty() && n2.empty() && inf.DataInicial > 0 && inf.DataFinal > 0)
    filtro = "<NumeroNfse/>" + Elemento("DtInicial", vero::rtl::FormatDateTime("yyyy-mm-dd", inf.DataInicial)) +
             Elemento("DtFinal", vero::rtl::FormatDateTime("yyyy-mm-dd", inf.DataFinal)) +
             "<NumeroInicial/><NumeroFinal/>";
  const std::string cnpj = fnd::OnlyNumber(CNPJEmitente());
  AResposta.SetXmlEnvio("<ConsultaNfse>" + Elemento("CnpjCpf", cnpj) + "<Consulta>" +
                        Elemento("CnpjCpfPrestador", cnpj) + filtro + Elemento("Pagina", std::to_string(inf.Pagina)) +
                        "</Consulta></ConsultaNfse>");
}

void TVozuNFSeProviderGeisWeb::TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRaiz(AResposta, doc);
    if (raiz == nullptr) return;
    CarregarNfses(raiz, AResposta);
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// ======== link ========

void TVozuNFSeProviderGeisWeb::PrepararConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) {
  const TInfConsultaLinkNFSe& inf = AResposta.InfConsultaLinkNFSe();
  if (CNPJEmitente().empty()) {
    AdicionarErro(AResposta, "X130", "Emitente.CNPJ não informado.");
    return;
  }
  if (inf.NumeroNFSe.empty()) {
    AdicionarErro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  if (inf.CnpjCpfToma.empty()) {
    AdicionarErro(AResposta, "X127", "CNPJ do Tomador não informado.");
    return;
  }
  // The CNPJ as configured, punctuation and all.
  AResposta.SetXmlEnvio("<GeraPDFNFSe>" + Elemento("CnpjCpf", CNPJEmitente()) + "<Baixa>" +
                        Elemento("NumeroNfse", inf.NumeroNFSe) + Elemento("Tomador", inf.CnpjCpfToma) +
                        "</Baixa></GeraPDFNFSe>");
}

void TVozuNFSeProviderGeisWeb::TratarRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRaiz(AResposta, doc);
    if (raiz == nullptr) return;
    AResposta.NumeroNota = Texto(raiz, "NumeroNfse");
    AResposta.Link = Texto(raiz, "Link");
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// ======== cancellation ========

void TVozuNFSeProviderGeisWeb::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroNFSe.empty()) {
    AdicionarErro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  const std::string cnpj = fnd::OnlyNumber(CNPJEmitente());
  // Neither reason nor cancellation code.
  AResposta.SetXmlEnvio("<CancelaNfse>" + Elemento("CnpjCpf", cnpj) + "<Cancela>" +
                        Elemento("CnpjCpfPrestador", cnpj) + Elemento("NumeroNfse", inf.NumeroNFSe) +
                        "</Cancela></CancelaNfse>");
}

void TVozuNFSeProviderGeisWeb::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRaiz(AResposta, doc);
    if (raiz == nullptr) return;
    AResposta.Lote = Texto(raiz, "NumeroLote");
    CarregarNfses(raiz, AResposta);
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

}  // namespace vero::documents::nfse
