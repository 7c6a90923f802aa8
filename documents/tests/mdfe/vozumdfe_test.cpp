// The MDF-e component: its look-ups, its limits and what it hands its
// services container, against a container that talks to nobody; the QR
// code, its contingency signature judged by openssl; the DAMDFE link.

#include <gtest/gtest.h>

#include "documents/mdfe/EventoMDFe.h"
#include "documents/mdfe/VozuMDFeDAMDFeClass.h"
#include "documents/mdfe/VozuMDFeManifestos.h"
#include "documents/tests/mdfe/ComponenteMDFeTeste.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::mdfe {
namespace {

using testes::ChaveDe;
using testes::ComponenteMDFe;
using testes::Erro;
using testes::TServicosMDFeFalsos;
using E = TVozuTipoEvento;

const std::string cChave1 = ChaveDe(58, 10);
const std::string cChave2 = ChaveDe(58, 11);

class ComponenteComManifestos : public ComponenteMDFe {
 protected:
  TManifesto& Manifesto(const std::string& AChave) {
    TManifesto& m = mdfe.Manifestos().Add();
    m.MDFe().infMDFe.Id = "MDFe" + AChave;
    m.MDFe().emit.CNPJCPF = "11222333000181";
    return m;
  }
};

TEST(VozuMDFe, SemServicosRecusaAsOperacoes) {
  TVozuMDFe sem;
  EXPECT_FALSE(sem.TemWebServices());
  EXPECT_EQ(Erro([&] { sem.WebServices(); }), "Serviços do MDF-e não associados.");
  EXPECT_EQ(Erro([&] { sem.Consultar(cChave1); }), "Serviços do MDF-e não associados.");
  EXPECT_EQ(Erro([&] { sem.ImprimirEvento(); }), "Componente DAMDFE não associado.");
  EXPECT_EQ(Erro([&] { sem.ImprimirEventoPDF(); }), "Componente DAMDFE não associado.");
}

TEST_F(ComponenteComManifestos, EnviarAceitaUmManifestoSo) {
  EXPECT_EQ(Erro([&] { mdfe.Enviar(1); }), "ERRO: Nenhum MDF-e adicionado ao Lote");
  Manifesto(cChave1);
  Manifesto(cChave2);
  EXPECT_EQ(Erro([&] { mdfe.Enviar(1); }),
            "ERRO: Conjunto de MDF-e transmitidos (máximo de 1 MDF-e) excedido. Quantidade atual: 2");
  EXPECT_EQ(servicos->chamadas, (std::vector<std::string>{"LimparEnvio", "LimparEnvio"}));
}

TEST_F(ComponenteComManifestos, ConsultarPorChaveOuPorManifesto) {
  EXPECT_EQ(Erro([&] { mdfe.Consultar(); }), "ERRO: Nenhum MDF-e ou Chave Informada!");
  Manifesto(cChave1);
  Manifesto(cChave2);
  EXPECT_TRUE(mdfe.Consultar("", true));
  EXPECT_EQ(servicos->chamadas,
            (std::vector<std::string>{"Consulta " + cChave1 + " eventos", "Consulta " + cChave2 + " eventos"}));
  servicos->chamadas.clear();
  EXPECT_TRUE(mdfe.Consultar(cChave2));
  EXPECT_EQ(mdfe.Manifestos().Count(), 0);
  EXPECT_EQ(servicos->chamadas, std::vector<std::string>{"Consulta " + cChave2});
}

TEST_F(ComponenteComManifestos, ConsultaRecusadaLevantaAMensagem) {
  servicos->consultaOk = false;
  servicos->msg = "Rejeição: Chave de Acesso inexistente";
  EXPECT_EQ(Erro([&] { mdfe.Consultar(cChave1); }), "Rejeição: Chave de Acesso inexistente");
  Manifesto(cChave1);
  EXPECT_EQ(Erro([&] { mdfe.Consultar(); }), "Rejeição: Chave de Acesso inexistente");
}

TEST_F(ComponenteComManifestos, EnviarEventoAceitaUmEventoSo) {
  EXPECT_EQ(Erro([&] { mdfe.EnviarEvento(1); }), "ERRO: Nenhum Evento adicionado ao Lote");
  mdfe.EventoMDFe().Evento.New();
  mdfe.EventoMDFe().Evento.New();
  EXPECT_EQ(Erro([&] { mdfe.EnviarEvento(1); }),
            "ERRO: Conjunto de Eventos transmitidos (máximo de 1) excedido. Quantidade atual: 2");
  EXPECT_TRUE(servicos->chamadas.empty());
}

TEST_F(ComponenteComManifestos, EventoSemManifestosMudaSoSequenciaEAmbiente) {
  TInfEvento& ev = mdfe.EventoMDFe().Evento.New()->InfEvento;
  ev.tpAmb = TVozuTipoAmbiente::taProducao;
  ev.tpEvento = E::teCancelamento;
  EXPECT_TRUE(mdfe.EnviarEvento(42));
  EXPECT_EQ(ev.nSeqEvento, 1);
  EXPECT_EQ(ev.tpAmb, TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(ev.CNPJCPF, "");
  EXPECT_EQ(mdfe.EventoMDFe().idLote, 42);
  EXPECT_EQ(servicos->chamadas, std::vector<std::string>{"EnvEvento 42"});
}

TEST_F(ComponenteComManifestos, EventoCompletadoPeloManifesto) {
  Manifesto(cChave1).MDFe().procMDFe.nProt = "935240000000010";
  TInfEvento& ev = mdfe.EventoMDFe().Evento.New()->InfEvento;
  ev.tpEvento = E::teCancelamento;
  ev.nSeqEvento = 2;
  EXPECT_TRUE(mdfe.EnviarEvento(3));
  EXPECT_EQ(ev.chMDFe, cChave1);
  EXPECT_EQ(ev.CNPJCPF, "11222333000181");
  EXPECT_EQ(ev.nSeqEvento, 2);
  EXPECT_EQ(ev.detEvento.nProt, "935240000000010");
  EXPECT_EQ(servicos->chamadas, std::vector<std::string>{"EnvEvento 3"});
}

TEST_F(ComponenteComManifestos, CancelamentoSemProtocoloConsultaASituacao) {
  Manifesto(cChave1);
  Manifesto(cChave2);
  servicos->protocoloConsulta = "935240000000011";
  TInfEvento& ev = mdfe.EventoMDFe().Evento.New()->InfEvento;
  ev.tpEvento = E::teCancelamento;
  ev.chMDFe = cChave2;
  ev.CNPJCPF = "11144477735";
  EXPECT_TRUE(mdfe.EnviarEvento(4));
  EXPECT_EQ(ev.CNPJCPF, "11144477735");
  EXPECT_EQ(ev.detEvento.nProt, "935240000000011");
  EXPECT_EQ(servicos->chamadas, (std::vector<std::string>{"Consulta " + cChave2, "EnvEvento 4"}));

  // A closure takes no protocol from anywhere.
  mdfe.EventoMDFe().Evento.Clear();
  servicos->chamadas.clear();
  TInfEvento& enc = mdfe.EventoMDFe().Evento.New()->InfEvento;
  enc.tpEvento = E::teEncerramento;
  EXPECT_TRUE(mdfe.EnviarEvento(5));
  EXPECT_EQ(enc.detEvento.nProt, "");
  EXPECT_EQ(servicos->chamadas, std::vector<std::string>{"EnvEvento 5"});

  mdfe.EventoMDFe().Evento.Clear();
  servicos->chamadas.clear();
  servicos->consultaOk = false;
  servicos->msg = "Rejeição: consulta";
  mdfe.EventoMDFe().Evento.New()->InfEvento.tpEvento = E::teCancelamento;
  EXPECT_EQ(Erro([&] { mdfe.EnviarEvento(6); }), "Rejeição: consulta");
  EXPECT_EQ(servicos->chamadas, std::vector<std::string>{"Consulta " + cChave1});
}

TEST_F(ComponenteComManifestos, EventoDeChaveNaoCarregadaOuRecusado) {
  Manifesto(cChave1);
  mdfe.EventoMDFe().Evento.New()->InfEvento.chMDFe = cChave2;
  EXPECT_EQ(Erro([&] { mdfe.EnviarEvento(1); }), "Não existe MDFe com a chave [" + cChave2 + "] carregado");
  EXPECT_TRUE(servicos->chamadas.empty());

  mdfe.EventoMDFe().Evento.Items(0)->InfEvento.chMDFe = cChave1;
  servicos->resposta = false;
  servicos->msg = "Rejeição: Duplicidade de evento";
  EXPECT_EQ(Erro([&] { mdfe.EnviarEvento(1); }), "Rejeição: Duplicidade de evento");
}

TEST_F(ComponenteMDFe, DistribuicaoPorUltimoNSUPorNSUNuncaPorChave) {
  EXPECT_TRUE(mdfe.DistribuicaoDFePorUltNSU("11222333000181", "000000000000100"));
  EXPECT_TRUE(mdfe.DistribuicaoDFePorNSU("11222333000181", "000000000000101"));
  EXPECT_EQ(servicos->chamadas, (std::vector<std::string>{"DistribuicaoDFe 11222333000181 000000000000100  ",
                                                          "DistribuicaoDFe 11222333000181  000000000000101 "}));
  EXPECT_EQ(Erro([&] { mdfe.DistribuicaoDFePorChaveMDFe("11222333000181", cChave1); }),
            "Aguardando a SEFAZ implementar esse recurso já existente para a NF-e.");
  servicos->resposta = false;
  servicos->msg = "Rejeição: CNPJ não autorizado";
  EXPECT_EQ(Erro([&] { mdfe.DistribuicaoDFe("11222333000181", "1", "", ""); }), "Rejeição: CNPJ não autorizado");
  EXPECT_EQ(servicos->chamadas.size(), 3u);
}

TEST_F(ComponenteMDFe, ErroTratadoPeloLogDeixaAOperacaoSeguir) {
  std::vector<std::string> log;
  mdfe.OnGerarLog = [&](const std::string& AMsg, bool& ATratado) {
    log.push_back(AMsg);
    ATratado = true;
  };
  EXPECT_FALSE(mdfe.DistribuicaoDFePorChaveMDFe("11222333000181", cChave1));
  EXPECT_EQ(log, std::vector<std::string>{"ERRO: Aguardando a SEFAZ implementar esse recurso já existente para a NF-e."});
}

TEST_F(ComponenteMDFe, NomesDosSchemasPorServico) {
  const struct {
    const char* servico;
    const char* schema;
  } casos[] = {
      {"MDFeRecepcao", "MDFe"},
      {"MDFeRecepcaoSinc", "MDFe"},
      {"MDFeRetRecepcao", "consReciMDFe"},
      {"MDFeConsultaProtocolo", "consSitMDFe"},
      {"MDFeStatusServico", "consStatServMDFe"},
      {"RecepcaoEvento", "EventoMDFe"},
      {"MDFeConsNaoEnc", "consMDFeNaoEnc"},
      {"MDFeDistDFeInt", "distDFeInt"},
  };
  for (const auto& c : casos) EXPECT_EQ(mdfe.ObterNomeSchema(c.servico), c.schema) << c.servico;
  EXPECT_EQ(mdfe.ObterNomeModeloDFe(), "MDFe");
  EXPECT_EQ(mdfe.ObterNameSpaceURI(), "http://www.portalfiscal.inf.br/mdfe");
}

TEST_F(ComponenteMDFe, ArquivosDosSchemasDeModalEEvento) {
  const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(mdfe.Configuracoes().Arquivos().PathSchemas());
  const struct {
    const char* modal;
    const char* arquivo;
  } casos[] = {
      {"<infModal versaoModal=\"3.00\"><rodo><infANTT/></rodo></infModal>", "mdfeModalRodoviario_v3.00.xsd"},
      {"<infModal versaoModal=\"3.00\"><aereo><nac>1</nac></aereo></infModal>", "mdfeModalAereo_v3.00.xsd"},
      {"<infModal versaoModal=\"3.00\"><aquav><irin>1</irin></aquav></infModal>", "mdfeModalAquaviario_v3.00.xsd"},
      {"<infModal versaoModal=\"3.00\"><ferrov><trem/></ferrov></infModal>", "mdfeModalFerroviario_v3.00.xsd"},
      // A start tag with attributes (a namespace declaration of its own, as
      // in the documents the authorities hand out) is the same group.
      {"<infModal versaoModal=\"3.00\"><rodo xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><infANTT/></rodo>"
       "</infModal>",
       "mdfeModalRodoviario_v3.00.xsd"},
      {"<infModal versaoModal=\"3.00\"><aquav x=\"1\"/></infModal>", "mdfeModalAquaviario_v3.00.xsd"},
      {"<infModal versaoModal=\"3.00\"><outro/></infModal>", "Erro_v3.00.xsd"},
      // Text that does not parse is searched for the bare start tags.
      {"<infModal versaoModal=\"3.00\"><ferrov><trem></infModal>", "mdfeModalFerroviario_v3.00.xsd"},
  };
  for (const auto& c : casos) {
    const std::string arquivo = mdfe.GerarNomeArqSchemaModal(c.modal, 3.0);
    EXPECT_EQ(arquivo.substr(pasta.size()), c.arquivo) << c.modal;
  }
  EXPECT_EQ(mdfe.IdentificarSchemaModal("<infModal><rodo x=\"1\"/></infModal>"), TSchemaMDFe::schmdfeModalRodoviario);
  // Only the group itself counts, not a tag of that name deeper inside.
  EXPECT_EQ(mdfe.IdentificarSchemaModal("<infModal><outro><rodo/></outro></infModal>"), TSchemaMDFe::schErro);
  EXPECT_EQ(mdfe.GerarNomeArqSchemaModal(casos[0].modal, 0), "");
  EXPECT_EQ(mdfe.GerarNomeArqSchemaEvento(TSchemaMDFe::schevCancMDFe, 3.0), pasta + "evCancMDFe_v3.00.xsd");
  EXPECT_TRUE(vero::rtl::FileExists(mdfe.GerarNomeArqSchemaEvento(TSchemaMDFe::schevCancMDFe, 3.0)));
}

TEST(VozuMDFe, SituacoesDoProtocolo) {
  for (int c : {100, 101, 110, 132, 150, 151, 155, 217, 301, 302}) {
    EXPECT_EQ(TVozuMDFe::cStatConfirmado(c), c == 100 || c == 150) << c;
    EXPECT_EQ(TVozuMDFe::cStatProcessado(c), c == 100 || c == 110 || c == 150 || c == 301 || c == 302) << c;
    EXPECT_EQ(TVozuMDFe::cStatCancelado(c), c == 101 || c == 151 || c == 155) << c;
  }
}

TEST(VozuMDFe, StatusAvisaSoNaMudanca) {
  TVozuMDFe m;
  std::vector<TStatusMDFe> vistos;
  m.OnStatusChange = [&](vero::rtl::TComponent*) { vistos.push_back(m.Status()); };
  EXPECT_EQ(m.Status(), TStatusMDFe::stMDFeOcioso);
  m.SetStatus(TStatusMDFe::stMDFeEvento);
  m.SetStatus(TStatusMDFe::stMDFeEvento);
  m.SetStatus(TStatusMDFe::stMDFeOcioso);
  EXPECT_EQ(vistos, (std::vector<TStatusMDFe>{TStatusMDFe::stMDFeEvento, TStatusMDFe::stMDFeOcioso}));
  // Without a mail component the sending raises and the status comes back.
  vistos.clear();
  EXPECT_NE(Erro([&] { m.EnviarEmail("a@b.c", "assunto"); }), "(nothing raised)");
  EXPECT_EQ(vistos, (std::vector<TStatusMDFe>{TStatusMDFe::stMDFeEmail, TStatusMDFe::stMDFeOcioso}));
}

TEST_F(ComponenteMDFe, EnderecoDoQRCode) {
  TMDFe m;
  m.infMDFe.Id = "MDFe" + cChave1;
  m.ide.cUF = 35;
  m.ide.tpAmb = TVozuTipoAmbiente::taHomologacao;
  m.ide.tpEmis = TVozuTipoEmissao::teNormal;
  EXPECT_EQ(mdfe.ObterURLQRCode(m), "http://127.0.0.1/mdfe/qrCode?chMDFe=" + cChave1 + "&tpAmb=2");
  // An address that already has "?" gets no second one.
  m.ide.tpAmb = TVozuTipoAmbiente::taProducao;
  EXPECT_EQ(mdfe.ObterURLQRCode(m), "http://127.0.0.1/mdfe/qrCode?p=1chMDFe=" + cChave1 + "&tpAmb=1");
}

TEST_F(ComponenteMDFe, QRCodeDeContingenciaAssinadoComACHavePrivada) {
  TMDFe m;
  m.infMDFe.Id = "MDFe" + cChave1;
  m.ide.cUF = 35;
  m.ide.tpAmb = TVozuTipoAmbiente::taHomologacao;
  m.ide.tpEmis = TVozuTipoEmissao::teContingencia;
  const std::string url = mdfe.ObterURLQRCode(m);
  const std::string prefixo = "http://127.0.0.1/mdfe/qrCode?chMDFe=" + cChave1 + "&tpAmb=2&sign=";
  ASSERT_EQ(url.rfind(prefixo, 0), 0u) << url;
  pasta.Write("sign.b64", url.substr(prefixo.size()) + "\n");
  pasta.Write("chave.txt", cChave1);
  pasta.Must("base64 -d sign.b64 > sign.bin");
  pasta.Must("openssl x509 -in '" + CertificadoPEM() + "' -pubkey -noout > pub.pem");
  const auto r = pasta.Run("openssl dgst -sha1 -verify pub.pem -signature sign.bin chave.txt 2>&1");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("Verified OK"), std::string::npos) << r.output;
}

class DAMDFEDeTeste : public TVozuMDFeDAMDFeClass {
 public:
  using TVozuMDFeDAMDFeClass::TVozuMDFeDAMDFeClass;
};

TEST(VozuMDFeDAMDFe, LigacaoNosDoisSentidos) {
  TVozuMDFe a, b;
  DAMDFEDeTeste rel;
  a.SetDAMDFE(&rel);
  EXPECT_EQ(rel.VozuMDFe(), &a);
  rel.SetVozuMDFe(&b);
  EXPECT_EQ(b.DAMDFE(), &rel);
  EXPECT_EQ(a.DAMDFE(), nullptr);
  vero::rtl::TComponent outro;
  EXPECT_EQ(Erro([&] { rel.SetVozuMDFe(&outro); }), "DAMDFe deve ser do tipo TVozuMDFe");
  EXPECT_EQ(rel.VozuMDFe(), &b);
  EXPECT_EQ(rel.GetQuebraDeLinha(), b.Configuracoes().WebServices().QuebradeLinha());
  b.Configuracoes().WebServices().SetQuebradeLinha("#");
  EXPECT_EQ(rel.GetQuebraDeLinha(), "#");
  rel.SetVozuMDFe(nullptr);
  EXPECT_EQ(b.DAMDFE(), nullptr);
  EXPECT_EQ(rel.GetQuebraDeLinha(), "|");
}

TEST(VozuMDFeDAMDFe, RelatorioLiberadoSoltaOComponente) {
  TVozuMDFe m;
  {
    DAMDFEDeTeste rel;
    m.SetDAMDFE(&rel);
  }
  EXPECT_EQ(m.DAMDFE(), nullptr);
}

TEST(VozuMDFeDAMDFe, QualquerRelatorioRemovidoSoltaOLigado) {
  TVozuMDFe m;
  DAMDFEDeTeste ligado;
  m.SetDAMDFE(&ligado);
  // Another report leaving the component's ownership clears the link too.
  DAMDFEDeTeste outro(&m);
  m.RemoveComponent(&outro);
  EXPECT_EQ(m.DAMDFE(), nullptr);
  EXPECT_EQ(ligado.VozuMDFe(), &m);
}

TEST(VozuMDFeDAMDFe, ComponenteLiberadoSoltaORelatorio) {
  DAMDFEDeTeste rel;
  {
    TVozuMDFe m;
    rel.SetVozuMDFe(&m);
  }
  EXPECT_EQ(rel.VozuMDFe(), nullptr);
  EXPECT_EQ(rel.GetQuebraDeLinha(), "|");
}

TEST(VozuMDFeDAMDFe, PontosDeImpressaoDaBaseLevantamOProprioNome) {
  DAMDFEDeTeste rel;
  std::ostringstream s;
  EXPECT_EQ(Erro([&] { rel.ImprimirDAMDFe(); }), "ImprimirDAMDFe");
  EXPECT_EQ(Erro([&] { rel.ImprimirDAMDFePDF(); }), "ImprimirDAMDFePDF");
  EXPECT_EQ(Erro([&] { rel.ImprimirDAMDFePDF(s); }), "ImprimirDAMDFePDF");
  EXPECT_EQ(Erro([&] { rel.ImprimirEVENTO(); }), "ImprimirEVENTO");
  EXPECT_EQ(Erro([&] { rel.ImprimirEVENTOPDF(); }), "ImprimirEVENTOPDF");
  EXPECT_EQ(Erro([&] { rel.ImprimirEVENTOPDF(s); }), "ImprimirEVENTOPDF");
  EXPECT_FALSE(rel.ImprimeHoraSaida);
  EXPECT_EQ(rel.TipoDAMDFe, TVozuTipoImpressao::tiSemGeracao);
  EXPECT_TRUE(rel.ImprimeDadosExtras.Contem(TDadosExtrasMDFe::deValorTotal));
  EXPECT_TRUE(rel.ImprimeDadosExtras.Contem(TDadosExtrasMDFe::deRelacaoDFe));
}

TEST_F(ComponenteComManifestos, PastaDoPDFSeparadaPeloPrimeiroManifesto) {
  DAMDFEDeTeste rel;
  mdfe.SetDAMDFE(&rel);
  const std::string inicial = pasta.Path("pdf");
  EXPECT_EQ(rel.GetSeparadorPathPDF(inicial), inicial);
  mdfe.Configuracoes().Arquivos().SetSepararPorCNPJ(true);
  TManifesto& m = Manifesto(cChave1);
  m.MDFe().ide.dhEmi = vero::rtl::EncodeDateTime(2024, 1, 15, 10, 0, 0, 0);
  mdfe.Configuracoes().Arquivos().SetEmissaoPathMDFe(true);
  const std::string separada = rel.GetSeparadorPathPDF(inicial);
  EXPECT_EQ(separada.rfind(inicial, 0), 0u) << separada;
  EXPECT_NE(separada.find("11222333000181"), std::string::npos) << separada;
  EXPECT_EQ(separada, mdfe.Configuracoes().Arquivos().GetPath(inicial, "MDFe", "11222333000181", "", m.MDFe().ide.dhEmi,
                                                               "MDFe"));
  // Printing an authorised manifest after sending goes through the report.
  m.MDFe().procMDFe.cStat = 100;
  EXPECT_EQ(Erro([&] { m.Imprimir(); }), "ImprimirDAMDFe");
}

}  // namespace
}  // namespace vero::documents::mdfe
