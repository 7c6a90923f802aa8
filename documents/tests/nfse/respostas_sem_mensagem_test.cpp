// Answers that are not the service's message, as one table over the NFS-e
// stand-ins: every service each landed provider sends (Ginfes and
// ISSFortaleza on ABRASF 1.00, GestaoISS 2.02 on its own route and on the
// WSDL-driven one, the national REST services) under every kind of such an
// answer the stand-in gives (its shared "nfse" faults: the route still
// handles the request, then the fault goes back). Each run must end with
// Sucesso false and an error that says what came instead; a SOAP fault with
// a real message must give that message.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/nfse/providers/Ginfes/GinfesProvider.h"
#include "documents/nfse/providers/ISSFortaleza/ISSFortalezaProvider.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

namespace ts = vero::testsupport;

const std::string kDados = std::string(VERO_TESTDATA_DIR);
const std::string kXsdABRASF202 = kDados + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/nfse_v2_02.xsd";
const std::string kChave(50, '3');

enum class TSistema { Ginfes, ISSFortaleza, GestaoISS, GestaoISSWsdl, Nacional };

std::string NomeSistema(TSistema s) {
  switch (s) {
    case TSistema::Ginfes: return "Ginfes";
    case TSistema::ISSFortaleza: return "ISSFortaleza";
    case TSistema::GestaoISS: return "GestaoISS";
    case TSistema::GestaoISSWsdl: return "GestaoISSWsdl";
    case TSistema::Nacional: return "Nacional";
  }
  return {};
}

// One service run: fills the request and runs it; gives its response.
struct TServico {
  std::string nome;
  std::function<TNFSeWebserviceResponse&(TVozuNFSeX&, TVozuNFSeXProvider&)> executar;
};

// A kind of answer and what its error must say, for the XML systems and for
// the national JSON one; with faltaDoLeitor, a reader's own error for the
// part it missed also says it.
struct TTipoResposta {
  std::string modo;
  std::string xml;
  std::string json;
  bool faltaDoLeitor = false;
};

const std::string kConexao = "X999 Erro de Conexão: ";

const std::vector<TTipoResposta> kTipos = {
    {"naoXml", kConexao + "Start tag expected, '<' not found", "E9999 servico temporariamente indisponivel"},
    {"html503", kConexao + "Extra content at the end of the document", "E9999 <!DOCTYPE HTML PUBLIC"},
    {"vazio200", "\r\nErro HTTP: 200\r\n", "\r\nErro HTTP: 200\r\n"},
    {"http500SemFalha", kConexao + "A resposta não é de sucesso (HTTP 500): <erro><codigo>500</codigo>",
     "E9999 <?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope"},
    {"redirecionar", "\r\nErro HTTP: 302\r\n", "\r\nErro HTTP: 302\r\n"},
    {"outroElemento", kConexao + "A resposta não traz o elemento ", "E9999 <?xml", true},
    {"jsonSemMensagem", kConexao + "Start tag expected, '<' not found",
     kConexao + "A resposta não traz o membro ", true},
    // For contrast: the service's own fault says what failed.
    {"faultSoap", kConexao + "soap:Server - Servico em manutencao programada",
     "<faultstring>Servico em manutencao programada</faultstring>"},
};

// The readers' own texts for a missing part of the reply.
const std::vector<std::string> kFaltasDoLeitor = {
    "X202 Lista de NFSe não encontrada! (ListaNfse)\n", "X203 Não foi retornado nenhuma NFSe.\n",
    "X204 Confirmação do Cancelamento não encontrada.\n", "X209 Retorno do Cancelamento não encontrado.\n",
    "X205 Retorno da Substituição não encontrado.\n",
    "X214 Não foi retornado nenhum DANFSE, chave/ambiente pode estar errado.\n"};

class RespostasSemMensagem : public ::testing::Test {
 protected:
  void Preparar(TSistema sistema) {
    servidor.Reiniciar();
    const bool nacional = sistema == TSistema::Nacional;
    const std::string rota = sistema == TSistema::Ginfes          ? "ginfes"
                             : sistema == TSistema::ISSFortaleza  ? "ginfes/fortaleza"
                             : sistema == TSistema::GestaoISS     ? "abrasf2"
                             : sistema == TSistema::GestaoISSWsdl ? "wsdl/abrasf202"
                                                                  : "nacional";
    const std::string nome = sistema == TSistema::Ginfes         ? "Ginfes"
                             : sistema == TSistema::ISSFortaleza ? "ISSFortaleza"
                             : nacional                          ? "PadraoNacional"
                                                                 : "GestaoISS";
    std::ofstream ini(pasta.Path("servicos.ini"));
    if (nacional)
      // Every national service at the stand-in, over the built-in hosts.
      ini << "[PadraoNacional]\nHomRecepcionar=" << servidor.URLNFSe(rota)
          << "\nHomConsultarDFe=" << servidor.URLNFSe(rota) << "\nHomConsultarParam=" << servidor.URLNFSe(rota)
          << "\nHomObterDANFSE=" << servidor.URLNFSe(rota) << "\n[3550308]\nNome=Sao Paulo\nUF=SP\nProvedor=PadraoNacional\nVersao=1.01\n";
    else
      ini << "[" << nome << "]\n[3000001]\nNome=Cidade Teste\nUF=PR\nProvedor=" << nome << "\nVersao="
          << (nome == "GestaoISS" ? "2.02" : "1.00") << "\nProRecepcionar=" << servidor.URLNFSe(rota)
          << "\nHomRecepcionar=" << servidor.URLNFSe(rota) << "\n";
    ini.close();
    auto& conf = nfse.Configuracoes();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), nacional);
    if (nacional) {
      conf.Arquivos().SetPathSchemas(kDados + "/xsd-nfse/PATCHED-for-libxml2/");
      conf.Geral().SetMontarPathSchema(false);
      conf.Geral().SetVersao(TVersaoNFSe::ve101);
      conf.Geral().Emitente().CNPJ = ts::cCNPJClienteSefaz;
      conf.WebServices().SetUF("SP");
    }
    nfse.FabricaProvedor = [sistema](TVozuNFSeX& c, TnfseProvedor, TVersaoNFSe,
                                     bool) -> std::unique_ptr<IVozuNFSeXProvider> {
      switch (sistema) {
        case TSistema::Ginfes: return TVozuNFSeXProvider::Criar<TVozuNFSeProviderGinfes>(&c);
        case TSistema::ISSFortaleza: return TVozuNFSeXProvider::Criar<TVozuNFSeProviderISSFortaleza>(&c);
        case TSistema::GestaoISS:
        case TSistema::GestaoISSWsdl: return TVozuNFSeXProvider::Criar<TVozuNFSeProviderGestaoISS202>(&c);
        case TSistema::Nacional: return TVozuNFSeXProvider::Criar<TVozuNFSeProviderPadraoNacional>(&c);
      }
      return nullptr;
    };
    if (nome == "GestaoISS") {
      const std::string xsd = pasta.Path("Schemas/GestaoISS/2.02");
      std::filesystem::create_directories(xsd);
      const auto copiar = std::filesystem::copy_options::overwrite_existing;
      std::filesystem::copy_file(kXsdABRASF202, xsd + "/nfse.xsd", copiar);
      std::filesystem::copy_file(std::filesystem::path(kXsdABRASF202).parent_path() / "xmldsig-core-schema20020212.xsd",
                                 xsd + "/xmldsig-core-schema20020212.xsd", copiar);
      conf.Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
    }
    conf.Geral().SetCodigoMunicipio(nacional ? 3550308 : 3000001);
    provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }

  int PedidosNFSe() const {
    int n = 0;
    for (const auto& p : servidor.Pedidos()) n += p.value("servico", "") == "nfse" ? 1 : 0;
    return n;
  }

  static std::vector<TServico> Servicos(TSistema sistema) {
    using R = TNFSeWebserviceResponse&;
    auto notas = [](TVozuNFSeX& n, bool dps) {
      n.NotasFiscais().Clear();
      static int numero = 600;
      if (dps)
        PreencherDpsComponente(n.NotasFiscais().New().NFSe(), std::to_string(++numero));
      else
        PreencherRpsComponente(n.NotasFiscais().New().NFSe(), std::to_string(++numero));
    };
    auto emitir = [notas](TmodoEnvio modo, bool dps) {
      return [notas, modo, dps](TVozuNFSeX& n, TVozuNFSeXProvider& p) -> R {
        notas(n, dps);
        n.WebService().Emite.ModoEnvio = modo;
        n.WebService().Emite.Lote = "7";
        p.Emite();
        return n.WebService().Emite;
      };
    };
    const TServico situacao{"ConsultaSituacao", [](TVozuNFSeX& n, TVozuNFSeXProvider& p) -> R {
                              n.WebService().ConsultaSituacao.Protocolo = "1";
                              p.ConsultaSituacao();
                              return n.WebService().ConsultaSituacao;
                            }};
    const TServico lote{"ConsultaLoteRps", [](TVozuNFSeX& n, TVozuNFSeXProvider& p) -> R {
                          n.WebService().ConsultaLoteRps.Protocolo = "1";
                          p.ConsultaLoteRps();
                          return n.WebService().ConsultaLoteRps;
                        }};
    const TServico porRps{"ConsultaNFSeporRps", [](TVozuNFSeX& n, TVozuNFSeXProvider& p) -> R {
                            auto& r = n.WebService().ConsultaNFSeporRps;
                            r.NumRPS = "101";
                            r.Serie = "A1";
                            r.NumeroRps = "35503082061572500001160000000000000101";
                            p.ConsultaNFSeporRps();
                            return r;
                          }};
    auto consulta = [](TtpConsulta tipo) {
      return [tipo](TVozuNFSeX& n, TVozuNFSeXProvider& p) -> R {
        auto& r = n.WebService().ConsultaNFSe;
        r.Clear();
        r.InfConsultaNFSe().tpConsulta = tipo;
        r.InfConsultaNFSe().NumeroIniNFSe = "1";
        r.InfConsultaNFSe().NumeroFinNFSe = "1";
        r.InfConsultaNFSe().ChaveNFSe = kChave;
        r.InfConsultaNFSe().DataInicial = vero::rtl::EncodeDate(2026, 12, 1);
        r.InfConsultaNFSe().DataFinal = vero::rtl::EncodeDate(2026, 12, 31);
        p.ConsultaNFSe();
        return r;
      };
    };
    const TServico cancela{"CancelaNFSe", [](TVozuNFSeX& n, TVozuNFSeXProvider& p) -> R {
                             auto& r = n.WebService().CancelaNFSe;
                             r.InfCancelamento().NumeroNFSe = "1";
                             r.InfCancelamento().CodCancelamento = "2";
                             p.CancelaNFSe();
                             return r;
                           }};
    switch (sistema) {
      case TSistema::Ginfes:
      case TSistema::ISSFortaleza:
        return {{"Emitir", emitir(TmodoEnvio::meLoteAssincrono, false)},
                situacao,
                lote,
                porRps,
                {"ConsultaNFSe", consulta(TtpConsulta::tcPorNumero)},
                cancela};
      case TSistema::GestaoISS:
      case TSistema::GestaoISSWsdl:
        return {{"EmitirUnitario", emitir(TmodoEnvio::meUnitario, false)},
                {"EmitirSincrono", emitir(TmodoEnvio::meLoteSincrono, false)},
                {"EmitirAssincrono", emitir(TmodoEnvio::meLoteAssincrono, false)},
                lote,
                porRps,
                {"ConsultaNFSePorFaixa", consulta(TtpConsulta::tcPorFaixa)},
                {"ConsultaNFSeServicoPrestado", consulta(TtpConsulta::tcServicoPrestado)},
                {"ConsultaNFSeServicoTomado", consulta(TtpConsulta::tcServicoTomado)},
                cancela,
                {"SubstituiNFSe", [notas](TVozuNFSeX& n, TVozuNFSeXProvider& p) -> R {
                   notas(n, false);
                   auto& r = n.WebService().SubstituiNFSe;
                   r.InfCancelamento().NumeroNFSe = "1";
                   r.InfCancelamento().CodCancelamento = "1";
                   p.SubstituiNFSe();
                   return r;
                 }}};
      case TSistema::Nacional:
        return {{"Emitir", emitir(TmodoEnvio::meAutomatico, true)},
                porRps,
                {"ConsultaNFSePorChave", consulta(TtpConsulta::tcPorChave)},
                {"EnviarEvento", [](TVozuNFSeX& n, TVozuNFSeXProvider& p) -> R {
                   TpedRegEvento& ped = n.WebService().EnviarEvento.InfEvento().pedRegEvento();
                   ped = TpedRegEvento{};
                   ped.chNFSe = kChave;
                   ped.tpAmb = 2;
                   ped.verAplic = "Vero";
                   ped.dhEvento = vero::rtl::EncodeDateTime(2025, 3, 5, 9, 0, 0, 0);
                   ped.tpEvento = TtpEvento::teConfirmacaoTomador;
                   p.EnviarEvento();
                   return n.WebService().EnviarEvento;
                 }},
                {"ConsultarEvento", [](TVozuNFSeX& n, TVozuNFSeXProvider& p) -> R {
                   n.WebService().ConsultarEvento.ChaveNFSe = kChave;
                   p.ConsultarEvento();
                   return n.WebService().ConsultarEvento;
                 }},
                {"ConsultarDFe", [](TVozuNFSeX& n, TVozuNFSeXProvider& p) -> R {
                   n.WebService().ConsultarDFe.NSU = 0;
                   p.ConsultarDFe();
                   return n.WebService().ConsultarDFe;
                 }},
                {"ConsultarParam", [](TVozuNFSeX& n, TVozuNFSeXProvider& p) -> R {
                   auto& r = n.WebService().ConsultarParam;
                   r.tpParamMunic = TParamMunic::pmConvenio;
                   r.CodigoMunicipio = 3550308;
                   p.ConsultarParam();
                   return r;
                 }},
                {"ObterDANFSE", [](TVozuNFSeX& n, TVozuNFSeXProvider& p) -> R {
                   n.WebService().ObterDANFSE.ChaveNFSe = kChave;
                   p.ObterDANFSE();
                   return n.WebService().ObterDANFSE;
                 }}};
    }
    return {};
  }

  void ConferirTabela(TSistema sistema) {
    Preparar(sistema);
    for (const TServico& s : Servicos(sistema))
      for (const TTipoResposta& t : kTipos) {
        SCOPED_TRACE(NomeSistema(sistema) + " " + s.nome + " " + t.modo);
        servidor.Reiniciar();
        servidor.DefinirFalhas({{"nfse", {{"modo", t.modo}}}});
        TNFSeWebserviceResponse& r = s.executar(nfse, *provedor);
        const std::string erros = ErrosDaRespostaNFSe(r);
        EXPECT_EQ(PedidosNFSe(), 1) << "the run did not reach the stand-in: " << erros;
        EXPECT_FALSE(r.Sucesso) << erros;
        EXPECT_GE(r.Erros().Count(), 1);
        for (int i = 0; i < r.Erros().Count(); ++i) EXPECT_FALSE(r.Erros()[i]->Descricao.empty()) << erros;
        const std::string& esperado = sistema == TSistema::Nacional ? t.json : t.xml;
        bool dito = erros.find(esperado) != std::string::npos;
        for (const std::string& f : kFaltasDoLeitor) dito = dito || (t.faltaDoLeitor && erros == f);
        EXPECT_TRUE(dito) << erros;
      }
    servidor.Reiniciar();
  }

  ts::TServidorSefaz& servidor = ts::TServidorSefaz::Instancia();
  ts::TToolSandbox pasta{"vero-nfse-sem-mensagem"};
  TVozuNFSeX nfse;
  TVozuNFSeXProvider* provedor = nullptr;
};

TEST_F(RespostasSemMensagem, GinfesABRASF1) { ConferirTabela(TSistema::Ginfes); }
TEST_F(RespostasSemMensagem, ISSFortalezaABRASF1) { ConferirTabela(TSistema::ISSFortaleza); }
TEST_F(RespostasSemMensagem, GestaoISSABRASF202) { ConferirTabela(TSistema::GestaoISS); }
TEST_F(RespostasSemMensagem, GestaoISSPelasLinhasSobreOWSDL) { ConferirTabela(TSistema::GestaoISSWsdl); }
TEST_F(RespostasSemMensagem, PadraoNacionalREST) { ConferirTabela(TSistema::Nacional); }

}  // namespace
}  // namespace vero::documents::nfse::testes
