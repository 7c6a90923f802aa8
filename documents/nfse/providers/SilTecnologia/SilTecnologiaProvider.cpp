#include "documents/nfse/providers/SilTecnologia/SilTecnologiaProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using AS = TConfigAssinar;

constexpr TDefinicaoClienteSoap kCliente203{
    .NameSpaceProducao = kNameSpaceSilTecnologia,
    .NameSpaceHomologacao = kNameSpaceSilTecnologia,
    .Operacoes = kOperacoesCDATAABRASFv203,
    .Limpeza = kLimpezaTextoPrimeiroCompacta,
};
constexpr TDescricaoCampo<G> kGeral203[] = {
    // A backslash, "s", a backslash and "n".
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "\\s\\n"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::FaixaComNumeroFinal>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices203[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.03"),
};
constexpr TDescricaoCampo<AS> kAssinar203[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::AtributoIdDoProvedor>(), "0"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarLote>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSePorFaixa>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeServicoPrestado>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeServicoTomado>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsSubstituirNFSe>(), "1"),
};
constexpr TVersaoNFSe kVersoes203[] = {TVersaoNFSe::ve203};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSilTecnologia203{
    .Geral = kGeral203,
    .WebServices = kWebServices203,
    .Assinar = kAssinar203,
    .Versoes = kVersoes203,
    .Operacoes = &kCliente203,
    .Escritor = "TNFSeW_SilTecnologia203",
    .Leitor = "TNFSeR_SilTecnologia203",
};

void TVozuNFSeProviderSilTecnologia203::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  TVozuNFSeProviderSilTecnologia203Base::TratarRetornoEmitir(AResposta);
  // Failed: an error read, or an answer that brought neither a protocol
  // nor a note (the service's "return" text in place of its answer).
  const bool falhou = AResposta.Erros().Count() > 0 ||
                      (AResposta.Protocolo.empty() && AResposta.NumeroNota.empty() && AResposta.Resumos().Count() == 0);
  if (!falhou || AResposta.XmlRetorno().find("<return>") == std::string::npos) return;
  TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
  e.Descricao = vero::foundation::VozuStr(vero::foundation::SeparaDados(AResposta.XmlRetorno(), "return"));
}

}  // namespace vero::documents::nfse
