#include "documents/nfse/providers/RLZ/RLZProvider.h"

#include <exception>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "documents/nfse/providers/RespostasAPIPropria.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

using leitura::Elemento;

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using P = TVozuNFSeXParticularidades;
using SC = TConfigSchemas;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "|"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "3"),  // meUnitario
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAcesso>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteMaisDeUmServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteTagOutrasInformacoes>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The message escaped alone in "params" of an RPC operation; no header.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "urn", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "params", .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::NameSpaceCardinal,
          .Resposta1 = "return"};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmGerar, "gravaNotaXML"),
    Op(TMetodo::tmConsultarNFSe, "listarNotasXML"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceRLZ,
    .NameSpaceHomologacao = kNameSpaceRLZ,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaPadrao,
    // The RPS and the query carry the issuer's access key.
    .SegredosNaMensagem = true,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

std::string Texto(const TVozuXmlNode* no, std::string_view nome) {
  const TVozuXmlNode* f = no == nullptr ? nullptr : no->ChildNodes().FindLocal(nome);
  return f == nullptr ? std::string() : vero::rtl::Trim(f->Content());
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoRLZ{
    .Geral = kGeral,
    .Schemas = kSchemas,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_RLZ",
    .Leitor = "TNFSeR_RLZ",
};

void TVozuNFSeProviderRLZ::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  TNotasFiscais& notas = Componente().NotasFiscais();
  if (notas.Count() == 0) {
    Erro(AResposta, "X002", "Nenhum RPS adicionado ao componente.");
    return;
  }
  if (notas.Count() > AResposta.MaxRps) {
    Erro(AResposta, "X003",
         "Conjunto de RPS transmitidos (máximo de " + std::to_string(AResposta.MaxRps) + " RPS)" +
             " excedido. Quantidade atual: " + std::to_string(notas.Count()));
    return;
  }
  const TConfigAssinar& assinar = GetConfigAssinar();
  const TConfigMsgDados& md = GetConfigMsgDados();
  const std::string idAttr = assinar.AtributoIdDoProvedor ? GetConfigGeral().NomeAtributoId : "ID";
  std::string mensagem;
  for (int i = 0; i < notas.Count(); ++i) {
    TNotaFiscal& nota = notas.Items(i);
    std::string xml, alertas;
    GerarXml(nota.NFSe(), xml, alertas);
    xml = fnd::ChangeLineBreak(fnd::ConverteXMLtoUTF8(xml), "");
    if (assinar.Rps || assinar.RpsGerarNFSe) {
      try {
        xml = Componente().SSL().Assinar(xml, md.XmlRps.ElementoDoc, md.XmlRps.ElementoInf, "", "",
                                         DefinirIDSignature(xml, md.XmlRps.ElementoInf, idAttr), idAttr);
      } catch (const std::exception& e) {
        Erro(AResposta, "X801", std::string("Erro ao Assinar: ") + e.what());
        return;
      }
    }
    // The saved copy without the access key the RPS carries.
    nota.XmlRps = MascararSegredos(&Componente(), xml);
    SalvarXmlRps(nota, nota.NFSe().IdentificacaoRps.Numero + nota.NFSe().IdentificacaoRps.Serie);
    nota.XmlRps = xml;
    mensagem += fnd::RemoverDeclaracaoXML(xml);
  }
  AResposta.SetXmlEnvio(fnd::ChangeLineBreak(mensagem, ""));
}

void TVozuNFSeProviderRLZ::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                  const std::string&, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  for (const TVozuXmlNode* item : ARaiz->ChildNodes().FindAllLocal(AMensagem)) {
    // An item without a code is no success either.
    const std::string codigo = Texto(item, "codigo");
    if (codigo == "1") continue;
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo = codigo;
    e.Descricao = Texto(item, "mensagem");
    e.Correcao.clear();
  }
}

void TVozuNFSeProviderRLZ::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  LerRetornoXml(AResposta, [&](TVozuXmlNode* raiz) {
    ProcessarMensagemErros(raiz, AResposta, "", "nota");
    AResposta.Sucesso = AResposta.Erros().Count() == 0;
    TVozuXmlNode* nota = raiz->ChildNodes().FindLocal("nota");
    if (nota == nullptr) nota = raiz;
    AResposta.NumeroNota = Texto(nota, "numero");
    AResposta.Protocolo = Texto(nota, "guia");
    AResposta.CodigoVerificacao = Texto(nota, "codigoverificacao");
    AResposta.Link = vero::rtl::StringReplace(Texto(nota, "url"), "&amp;", "&", vero::rtl::rfReplaceAll);
    AResposta.Situacao = Texto(nota, "situacao");
    if (AResposta.NumeroNota.empty()) {
      Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    TNotasFiscais& notas = Componente().NotasFiscais();
    TNotaFiscal& carregada = CarregarXmlNfse(notas.Count() > 0 ? &notas.Items(0) : nullptr, *nota);
    SalvarXmlNfse(carregada, fnd::OnlyNumber(AResposta.NumeroNota));
  }, TRaizRetorno::Exigida);
}

void TVozuNFSeProviderRLZ::PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  if (inf.DataInicial == 0) {
    Erro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  const auto& emitente = Componente().Configuracoes().Geral().Emitente();
  AResposta.SetXmlEnvio("<notas>" + Elemento("ano", std::to_string(vero::rtl::YearOf(inf.DataInicial))) +
                        Elemento("mes", std::to_string(vero::rtl::MonthOf(inf.DataInicial))) +
                        Elemento("cpfcnpj", fnd::OnlyNumber(CNPJEmitente())) +
                        Elemento("inscricao", fnd::OnlyNumber(InscMunEmitente())) +
                        Elemento("chave", emitente.WSChaveAcesso) + "</notas>");
}

void TVozuNFSeProviderRLZ::TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  LerRetornoXml(AResposta, [&](TVozuXmlNode* raiz) {
    TVozuXmlNode* lista = raiz->ChildNodes().FindLocal("notas");
    // Without the list there is no note to read: as an answer without notes.
    if (lista == nullptr) {
      Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    ProcessarMensagemErros(lista, AResposta, "", "nota");
    AResposta.Sucesso = AResposta.Erros().Count() == 0;
    const std::vector<TVozuXmlNode*> itens = lista->ChildNodes().FindAllLocal("nota");
    if (itens.empty() && AResposta.Sucesso) {
      Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    for (TVozuXmlNode* item : itens) {
      const std::string numero = Texto(item, "numero");
      if (numero.empty()) continue;
      TNotaFiscal& nota = CarregarXmlNfse(Componente().NotasFiscais().FindByRps(numero), *item);
      SalvarXmlNfse(nota, fnd::OnlyNumber(numero));
    }
  }, TRaizRetorno::Exigida);
}

}  // namespace vero::documents::nfse
