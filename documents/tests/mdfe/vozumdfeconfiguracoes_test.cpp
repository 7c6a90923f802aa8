// The MDF-e configuration: defaults, the family keys in section "MDFe"
// written in their order and read back, the folders of manifests and
// events, and the built-in service-address table that sends every State
// to the virtual authoriser.

#include <gtest/gtest.h>

#include "documents/core/dfe/DistDFeInt.h"
#include "documents/core/dfe/RecursosDFe.h"
#include "documents/mdfe/VozuMDFe.h"
#include "documents/tests/mdfe/MDFeDeTeste.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::mdfe {
namespace {

TEST(ConfiguracoesMDFe, ValoresIniciais) {
  TVozuMDFe m;
  TConfiguracoesMDFe& c = m.Configuracoes();
  EXPECT_EQ(c.Geral().VersaoDF(), TVersaoMDFe::ve300);
  EXPECT_FALSE(c.Arquivos().EmissaoPathMDFe());
  EXPECT_FALSE(c.Arquivos().SalvarEvento());
  EXPECT_FALSE(c.Arquivos().SalvarApenasMDFeProcessados());
  EXPECT_FALSE(c.Arquivos().NormatizarMunicipios());
  EXPECT_EQ(c.Arquivos().PathMDFe(), "");
  EXPECT_EQ(c.Arquivos().PathEvento(), "");
  EXPECT_EQ(c.Arquivos().PathArquivoMunicipios(), "");
  EXPECT_TRUE(c.Arquivos().Salvar());
  EXPECT_EQ(c.WebServices().NomeRecursoServicos(), "VozuMDFeServicos");
}

TEST(ConfiguracoesMDFe, ChavesDaFamiliaNaOrdemEDeVolta) {
  TVozuMDFe origem;
  TConfiguracoesMDFe& c = origem.Configuracoes();
  c.Geral().SetVersaoDF(TVersaoMDFe::ve100);
  c.Arquivos().SetSalvarEvento(true);
  c.Arquivos().SetSalvarApenasMDFeProcessados(true);
  c.Arquivos().SetEmissaoPathMDFe(true);
  c.Arquivos().SetNormatizarMunicipios(true);
  c.Arquivos().SetPathMDFe("/dados/mdfe");
  c.Arquivos().SetPathEvento("/dados/eventos");
  c.Arquivos().SetPathArquivoMunicipios("/dados/municipios");
  vero::rtl::TMemIniFile ini;
  c.Geral().GravarIni(ini);
  c.Arquivos().GravarIni(ini);
  vero::rtl::TStringList chaves;
  ini.ReadSection("MDFe", chaves);
  // The shared keys share the section; the family's come in their order.
  std::string familia;
  for (int i = 0; i < chaves.Count(); ++i) {
    const std::string k = chaves.Strings(i);
    for (const char* f : {"VersaoDF", "SalvarEvento", "SalvarApenasMDFeProcessados", "EmissaoPathMDFe",
                          "NormatizarMunicipios", "PathMDFe", "PathEvento", "PathArquivoMunicipios"})
      if (k == f) familia += k + "\r\n";
  }
  EXPECT_EQ(familia, "VersaoDF\r\nSalvarEvento\r\nSalvarApenasMDFeProcessados\r\nEmissaoPathMDFe\r\n"
                           "NormatizarMunicipios\r\nPathMDFe\r\nPathEvento\r\nPathArquivoMunicipios\r\n");
  EXPECT_EQ(ini.ReadString("MDFe", "VersaoDF", ""), "0");

  TVozuMDFe destino;
  TConfiguracoesMDFe& d = destino.Configuracoes();
  d.Geral().LerIni(ini);
  d.Arquivos().LerIni(ini);
  EXPECT_EQ(d.Geral().VersaoDF(), TVersaoMDFe::ve100);
  EXPECT_TRUE(d.Arquivos().SalvarEvento());
  EXPECT_TRUE(d.Arquivos().SalvarApenasMDFeProcessados());
  EXPECT_TRUE(d.Arquivos().EmissaoPathMDFe());
  EXPECT_TRUE(d.Arquivos().NormatizarMunicipios());
  EXPECT_EQ(d.Arquivos().PathMDFe(), "/dados/mdfe");
  EXPECT_EQ(d.Arquivos().PathEvento(), "/dados/eventos");
  EXPECT_EQ(d.Arquivos().PathArquivoMunicipios(), "/dados/municipios");

  // An INI without the family keys leaves every setting as it was.
  vero::rtl::TMemIniFile semChaves;
  d.Geral().LerIni(semChaves);
  d.Arquivos().LerIni(semChaves);
  EXPECT_EQ(d.Geral().VersaoDF(), TVersaoMDFe::ve100);
  EXPECT_TRUE(d.Arquivos().SalvarEvento());
  EXPECT_EQ(d.Arquivos().PathEvento(), "/dados/eventos");
}

TEST(ConfiguracoesMDFe, PastaDeEventosComOuSemOTipo) {
  vero::testsupport::TToolSandbox caixa{"vero-mdfe-conf"};
  TVozuMDFe m;
  TArquivosConfMDFe& a = m.Configuracoes().Arquivos();
  a.SetPathEvento(caixa.Path("eventos"));
  a.SetAdicionarLiteral(true);
  const std::string com = a.GetPathEvento(VozuDFeConversao::TVozuTipoEvento::teEncerramento, "11222333000181");
  EXPECT_EQ(vero::rtl::ExtractFileName(vero::rtl::ExcludeTrailingPathDelimiter(com)), "Encerramento") << com;
  EXPECT_TRUE(vero::rtl::DirectoryExists(com));
  a.SetAdicionarLiteral(false);
  const std::string sem = a.GetPathEvento(VozuDFeConversao::TVozuTipoEvento::teEncerramento, "11222333000181");
  EXPECT_EQ(sem.find("Encerramento"), std::string::npos) << sem;
  EXPECT_TRUE(vero::rtl::DirectoryExists(sem));
  const std::string manifestos = a.GetPathMDFe(0, "11222333000181");
  EXPECT_TRUE(vero::rtl::DirectoryExists(manifestos)) << manifestos;
}

TEST(ConfiguracoesMDFe, TabelaEmbutidaLevaTodoEstadoAoAutorizadorVirtual) {
  TVozuMDFe m;
  m.Configuracoes().Arquivos().SetPathSchemas(testes::kPL300a);
  const struct {
    const char* servico;
    const char* caminho;
  } servicos[] = {
      {"RecepcaoEvento", "/ws/mdferecepcaoevento/MDFeRecepcaoEvento.asmx"},
      {"MDFeRecepcao", "/ws/mdferecepcao/MDFeRecepcao.asmx"},
      {"MDFeRetRecepcao", "/ws/mdferetrecepcao/MDFeRetRecepcao.asmx"},
      {"MDFeConsultaProtocolo", "/ws/mdfeconsulta/MDFeConsulta.asmx"},
      {"MDFeStatusServico", "/ws/mdfestatusservico/MDFeStatusServico.asmx"},
      {"MDFeConsNaoEnc", "/ws/mdfeconsnaoenc/MDFeConsNaoEnc.asmx"},
      {"MDFeDistDFeInt", "/WS/MDFeDistribuicaoDFe/MDFeDistribuicaoDFe.asmx"},
  };
  const char* ufs[] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                       "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RS", "RR", "SC", "SE", "SP", "TO"};
  for (bool homologacao : {false, true}) {
    const std::string host =
        homologacao ? "https://mdfe-homologacao.svrs.rs.gov.br" : "https://mdfe.svrs.rs.gov.br";
    for (const char* uf : ufs) {
      for (const auto& s : servicos)
        for (double versao : {1.0, 3.0})
          EXPECT_EQ(m.ObterURLServico("MDFe", uf, homologacao, s.servico, versao), host + s.caminho)
              << uf << " " << s.servico << " " << versao;
      EXPECT_EQ(m.ObterURLServico("MDFe", uf, homologacao, "MDFeRecepcaoSinc", 3.0),
                host + "/ws/MDFeRecepcaoSinc/MDFeRecepcaoSinc.asmx");
      EXPECT_EQ(m.ObterURLServico("MDFe", uf, homologacao, "URL-ConsultaMDFe", 0), host + "/MDFe/consulta");
    }
  }
  EXPECT_ANY_THROW(m.ObterURLServico("MDFe", "SP", false, "MDFeRecepcaoSinc", 1.0));
  EXPECT_EQ(LerRecurso("VozuMDFeServicos").rfind(";;;;;;;;;;;;;; ENDERECOS DO MDFe ;;;;;;;;;;;;;;;;", 0), 0u);

  // A new configuration asks for the services at 3.00.
  m.Configuracoes().WebServices().SetUF("SP");
  double versao = 0;
  std::string url;
  m.LerServicoDeParams(TLayOutMDFe::LayMDFeRecepcaoSinc, versao, url);
  EXPECT_EQ(versao, 3.0);
  // The environment starts in homologation.
  EXPECT_EQ(url, "https://mdfe-homologacao.svrs.rs.gov.br/ws/MDFeRecepcaoSinc/MDFeRecepcaoSinc.asmx");
  EXPECT_EQ(m.LerVersaoDeParams(TLayOutMDFe::LayMDFeStatusServico), "3.00");
  // The distribution has only its 1.00 schema: a 3.00 request is refused.
  EXPECT_EQ(m.LerVersaoDeParams(TLayOutMDFe::LayMDFeDistDFeInt), "1.00");
}

// The MDF-e distribution service is published with one version of its
// message, 1.00 (package PL_MDFeDistDFe_100, whose distDFeInt takes versao
// "1.00" only), also for layout 3.00: the look-up of a 3.00 configuration
// takes the 1.00 address and version, and the request made with that
// version passes the published schema. A 3.00 key of its own would make the
// request say versao="3.00".
TEST(ConfiguracoesMDFe, DistribuicaoDoLeiaute300UsaOServicoPublicadoEm100) {
  vero::testsupport::TToolSandbox caixa{"vero-mdfe-dist"};
  TVozuMDFe m;
  m.Configuracoes().Arquivos().SetPathSchemas(testes::kPL300a);
  m.Configuracoes().WebServices().SetUF("SP");
  ASSERT_EQ(m.Configuracoes().Geral().VersaoDF(), TVersaoMDFe::ve300);
  for (const auto& [ambiente, host] :
       {std::pair{TVozuTipoAmbiente::taProducao, "https://mdfe.svrs.rs.gov.br"},
        std::pair{TVozuTipoAmbiente::taHomologacao, "https://mdfe-homologacao.svrs.rs.gov.br"}}) {
    m.Configuracoes().WebServices().SetAmbiente(ambiente);
    double versao = 0;
    std::string url;
    m.LerServicoDeParams(TLayOutMDFe::LayMDFeDistDFeInt, versao, url);
    EXPECT_EQ(versao, 1.0) << host;
    EXPECT_EQ(url, std::string(host) + "/WS/MDFeDistribuicaoDFe/MDFeDistribuicaoDFe.asmx");

    TDistDFeInt pedido(m.LerVersaoDeParams(TLayOutMDFe::LayMDFeDistDFeInt),
                       std::string("xmlns=\"") + cMDFeNameSpace + "\"", "", "consChMDFe", "chMDFe", false);
    pedido.tpAmb = ambiente;
    pedido.CNPJCPF = "06157250000116";
    pedido.ultNSU = "0";
    std::string xml;
    pedido.GerarXML(xml);
    EXPECT_NE(xml.find("versao=\"1.00\""), std::string::npos) << xml;
    caixa.Write("dist.xml", xml);
    const auto r = caixa.Run("xmllint --nonet --noout --schema '" + testes::kXsd +
                             "nfephp-org+sped-mdfe/schemes/PL_MDFeDistDFe_100/distDFeInt_v1.00.xsd' dist.xml 2>&1");
    EXPECT_EQ(r.exitCode, 0) << r.output << xml;
  }
}

// The addresses the authorities publish for the QR code of the manifest,
// per State and environment. Source: the authorised MDF-e of the States
// served by the virtual authoriser (SVRS), which carry this address in
// qrCodMDFe, as the QR-code standard of the MOC MDF-e 3.00a (Anexo II,
// DAMDFE) fixes it: one page of the authoriser's portal for both
// environments, the environment given by tpAmb. The public query page
// (URL-ConsultaMDFe) is left out: no publication of the authorities was
// found for it.
TEST(ConfiguracoesMDFe, EnderecoDoQRCodeEOPublicadoPelasAutoridades) {
  const struct {
    const char* uf;
    const char* producao;
    const char* homologacao;
  } publicados[] = {
      {"AC", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"AL", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"AP", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"AM", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"BA", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"CE", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"DF", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"ES", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"GO", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"MA", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"MG", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"MS", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"MT", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"PA", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"PB", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"PE", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"PI", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"PR", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"RJ", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"RN", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"RO", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"RS", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"RR", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"SC", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"SE", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"SP", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
      {"TO", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode", "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"},
  };
  TVozuMDFe m;
  m.Configuracoes().Arquivos().SetPathSchemas(testes::kPL300a);
  for (const auto& p : publicados) {
    EXPECT_EQ(m.ObterURLServico("MDFe", p.uf, false, "URL-QRCode", 0), p.producao) << p.uf;
    EXPECT_EQ(m.ObterURLServico("MDFe", p.uf, true, "URL-QRCode", 0), p.homologacao) << p.uf;
  }

  // What a signed manifest carries: the address, the key and the environment.
  TMDFe mdfe;
  mdfe.ide.cUF = 41;
  mdfe.infMDFe.Id = "MDFe41190876676436000167580010000500001000437558";
  for (const auto& [ambiente, codigo] : {std::pair{TVozuTipoAmbiente::taProducao, "1"},
                                         std::pair{TVozuTipoAmbiente::taHomologacao, "2"}}) {
    mdfe.ide.tpAmb = ambiente;
    EXPECT_EQ(m.ObterURLQRCode(mdfe), std::string("https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe="
                                                  "41190876676436000167580010000500001000437558&tpAmb=") +
                                          codigo);
  }
}

TEST(ConfiguracoesMDFe, ArquivoDeEnderecosSubstituiATabela) {
  vero::testsupport::TToolSandbox caixa{"vero-mdfe-conf"};
  TVozuMDFe m;
  m.Configuracoes().Arquivos().SetPathSchemas(testes::kPL300a);
  m.Configuracoes().Arquivos().SetIniServicos(caixa.Write(
      "servicos.ini", "[MDFe_SP_H]\r\nUsar=MDFe_LOCAL_H\r\n[MDFe_LOCAL_H]\r\n"
                      "MDFeStatusServico_3.00=http://127.0.0.1:8999/ws/mdfestatusservico/MDFeStatusServico.asmx\r\n"));
  EXPECT_EQ(m.ObterURLServico("MDFe", "SP", true, "MDFeStatusServico", 3.0),
            "http://127.0.0.1:8999/ws/mdfestatusservico/MDFeStatusServico.asmx");
}

}  // namespace
}  // namespace vero::documents::mdfe
