#include "documents/nfse/providers/SiapSistemas/SiapSistemasProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse {

using leitura::Elemento;
using leitura::ElementoXml;

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using SC = TConfigSchemas;
using D = TDocElement;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarFaixaNfse>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoPrestado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoTomado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::SubstituirNfse>(), "0"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), ""),
};
// The roots carry the prefix the envelope binds.
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Membro<&MD::Cabecalho>(),
                  "<nfse:Cabecalho xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Versao>1.0</Versao>"
                  "<versaoDados>2.03</versaoDados></nfse:Cabecalho>"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRps, &D::ElementoDoc>(), "nfse:Enviarloterpsenvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRpsSincrono, &D::ElementoDoc>(), "nfse:Enviarloterpssincronoenvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::GerarNFSe, &D::ElementoDoc>(), "nfse:Gerarnfseenvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarLote, &D::ElementoDoc>(), "nfse:Consultarloterpsenvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::ElementoDoc>(), "nfse:Cancelarnfseenvio"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::AtributoIdDoProvedor>(), "0"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// Header and message as they are, one after the other (a direct row
// writes the header without an element of its own); the action is the
// alias's.
#define VERO_OP_SIAP(metodo, operacao, acao, resposta)                                                           \
  TOperacaoSoap {                                                                                                \
    .Metodo = TMetodo::metodo, .Operacao = operacao, .Prefixo = "nfse", .NameSpace = TLocalNameSpace::NoEnvelope, \
    .ArgCabecalho = "nfse:Cabecalho", .Forma = TFormaMensagem::Direta, .Acao = TFormaAcao::Modelo,               \
    .TextoAcao = "{Param.AliasCidade}RPSaction/" acao, .Resposta1 = resposta                                    \
  }
constexpr TOperacaoSoap kOperacoes[] = {
    VERO_OP_SIAP(tmRecepcionar, "RecepcionarLoteRps.Execute", "ARECEPCIONARLOTERPS.Execute", "Enviarloterpsresposta"),
    VERO_OP_SIAP(tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono.Execute", "ARECEPCIONARLOTERPSSINCRONO.Execute",
                 "Enviarloterpssincronoresposta"),
    VERO_OP_SIAP(tmGerar, "GerarNfse.Execute", "AGERARNFSE.Execute", "Gerarnfseresposta"),
    VERO_OP_SIAP(tmConsultarLote, "ConsultarLoteRps.Execute", "ACONSULTARLOTERPS.Execute", "Consultarloterpsresposta"),
    VERO_OP_SIAP(tmCancelarNFSe, "CancelarNfse.Execute", "ACANCELARNFSE.Execute", "Cancelarnfseresposta"),
};
#undef VERO_OP_SIAP
// The prefix nfse bound to the alias's namespace; without an alias it is
// "RPS".
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = "{Param.AliasCidade}RPS",
    .NameSpaceHomologacao = "{Param.AliasCidade}RPS",
    .Operacoes = kOperacoes,
    .FonteNameSpace = TFonteNameSpace::ModeloTexto,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve203};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSiapSistemas203{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .Schemas = kSchemas,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_SiapSistemas203",
    .Leitor = "TNFSeR_ABRASFv2",
};

void TVozuNFSeProviderSiapSistemas203::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  const std::string abre = "<" + P + p.TagEnvio + p.NameSpace + ">";
  const std::string fecha = "</" + P + p.TagEnvio + ">";
  if (AResposta.ModoEnvio != TmodoEnvio::meLoteAssincrono && AResposta.ModoEnvio != TmodoEnvio::meLoteSincrono) {
    AResposta.SetXmlEnvio(abre + p.Xml + fecha);
    return;
  }
  // GetCpfCnpj is itself a "Cnpj" or "Cpf" element: the two nest.
  AResposta.SetXmlEnvio(abre + "<" + P + "LoteRps" + p.NameSpace2 + ">" + Elemento(T, "NumeroLote", AResposta.Lote) +
                        ElementoXml(T, "Cnpj", GetCpfCnpj(CNPJEmitente(), T)) + GetInscMunic(InscMunEmitente(), T) +
                        Elemento(T, "QuantidadeRps", std::to_string(Componente().NotasFiscais().Count())) +
                        ElementoXml(T, "ListaRps", p.Xml) + Elemento(T, "Id", "Lote_" + AResposta.Lote) +
                        Elemento(T, "Versao", GetConfigWebServices().VersaoDados) + "</" + P + "LoteRps>" + fecha);
}

}  // namespace vero::documents::nfse
