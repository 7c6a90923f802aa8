// The GNRE component and its guide list: guides from INI texts, their XML
// generated and saved under the calculated name and folder, batches of one
// to fifty guides handed to a stand-in services container, the returned
// guides printed once through a stand-in print component, and the two-way
// link with the print component.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "documents/gnre/GNREGuias.h"
#include "documents/gnre/GNREMensagens.h"
#include "documents/gnre/GNRERetornoGuias.h"
#include "documents/gnre/GNREXmlWriter.h"
#include "documents/gnre/VozuGNRE.h"
#include "documents/gnre/VozuGNREException.h"
#include "documents/tests/gnre/ImpressaoGNREDeTeste.h"
#include "documents/tests/gnre/LinhasGNRE.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::gnre {
namespace {

using vero::testsupport::TToolSandbox;

// Turns a thrown exception into its message, so that a test can compare it in one expression. Only
// types derived from std::exception are caught. The closing text stands for a normal return, and
// the e-mail test compares against it.
template <typename F>
std::string Erro(F AFazer) {
  try {
    AFazer();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nenhum erro)";
}

// AEmitente must consist of whole lines, each with its line break, because UF=PE follows directly.
// An empty AEmitente gives an emitter without identifier. The text ends with a line break, so
// callers can append another section such as Destinatario.
std::string IniGuia(const std::string& AIdentificador, const std::string& AEmitente = "id=11222333000181\r\n") {
  return "[Emitente]\r\ntipo=1\r\nIE=123456789\r\n" + AEmitente +
         "UF=PE\r\n[Complemento]\r\nIdentificadorGuia=" + AIdentificador +
         "\r\n[Referencia]\r\nufFavorecida=SP\r\nreceita=100099\r\ndataVencimento=15/07/2024\r\n"
         "ValorPrincipal=10,5\r\n";
}

// Saving in one known folder: the emitter's document below PathGNRE.
void SalvarEm(TVozuGNRE& AGNRE, const std::string& APasta) {
  // Each separation but the one by CNPJ is set explicitly, so the expected path does not rest on
  // defaults: APasta, then the emitter's id, then the file name. Guides loaded or generated after
  // this call are written to disk.
  TArquivosConfGNRE& a = AGNRE.Configuracoes().Arquivos();
  a.SetSalvar(true);
  a.SetPathGNRE(APasta);
  a.SetSepararPorCNPJ(true);
  a.SetSepararPorIE(false);
  a.SetSepararPorModelo(false);
  a.SetSepararPorAno(false);
  a.SetSepararPorMes(false);
  a.SetSepararPorDia(false);
  a.SetAdicionarLiteral(false);
}

// Counts the batches and keeps each one's size; answers with the result
// the test gives.
class TServicosDeTeste : public IGNREServicos {
 public:
  explicit TServicosDeTeste(TVozuGNRE& AGNRE) : fGNRE(AGNRE) {}
  bool Envia() override {
    // The size is taken at the moment of sending, so a batch refused earlier leaves no entry in
    // Lotes.
    Lotes.push_back(fGNRE.Guias().Count());
    return true;
  }
  // Null until a test sets Resultado. The container keeps ownership, so the pointer is valid only
  // while Resultado is not replaced.
  const TTResultLote_GNRE* ResultadoLote() const override { return Resultado.get(); }
  bool ConsultarResultadoLote(const std::string&) override { return false; }
  bool ConsultarConfigUF(const std::string&, int32_t) override { return false; }

  std::vector<int> Lotes;
  std::unique_ptr<TTResultLote_GNRE> Resultado;

 private:
  TVozuGNRE& fGNRE;
};

using TImpressaoDeTeste = teste::TImpressaoGuiasDeTeste;

struct TComponente {
  TComponente() {
    RegistrarRecursoServicosGNRE();
    auto s = std::make_unique<TServicosDeTeste>(gnre);
    // The raw pointer must be taken before the move, which leaves s empty.
    servicos = s.get();
    gnre.SetWebServices(std::move(s));
  }
  void Adicionar(int AQuantidade) {
    // Identifiers start at 1000 and differ, so 51 guides run from 1000 to 1050 and each gets its
    // own file name when saved.
    for (int i = 0; i < AQuantidade; ++i) gnre.Guias().LoadFromIni(IniGuia(std::to_string(1000 + i)));
  }
  TVozuGNRE gnre;
  TServicosDeTeste* servicos = nullptr;
};

TEST(GuiasGNRE, DonoPrecisaSerComponenteGNRE) {
  vero::foundation::TVozuComponent outro;
  EXPECT_EQ(Erro([&] { TGuias lista(&outro); }), "AOwner deve ser do tipo TVozuGNRE");
  // A null owner is refused with the same message as an owner of the wrong type, so it is not
  // dereferenced.
  EXPECT_EQ(Erro([&] { TGuias lista(nullptr); }), "AOwner deve ser do tipo TVozuGNRE");
  TVozuGNRE gnre;
  // Comparing addresses shows that the list uses the component's own configuration and not a copy.
  // Later changes to the component therefore reach the list.
  EXPECT_EQ(&TGuias(&gnre).Configuracoes(), &gnre.Configuracoes());
  EXPECT_STREQ(TGuias::NamePath(), "Guia");
}

TEST(GuiasGNRE, VariasGuiasDoIniComAsAlternativasDeIdENome) {
  TComponente c;
  TGuias& lista = c.gnre.Guias();
  ASSERT_TRUE(lista.LoadFromIni(IniGuia("111", "id=11222333000181\r\nRazaoSocial=Loja Exemplo\r\n")));
  // This guide uses only the alternative keys cnpjcpf and nome, for the emitter and the recipient
  // alike.
  ASSERT_TRUE(lista.LoadFromIni(IniGuia("222", "cnpjcpf=99888777000166\r\nnome=Outra Loja\r\n") +
                                "[Destinatario]\r\ncnpjcpf=12345678909\r\nnome=Cliente\r\n"));
  // The recipient section exists but holds only the city, so its id and name must come out empty
  // and must not be carried over from guide 222.
  ASSERT_TRUE(lista.LoadFromIni(IniGuia("333", "") + "[Destinatario]\r\ncidade=50308\r\n"));
  // The loop below indexes three items, so a wrong count has to end the test here.
  ASSERT_EQ(lista.Count(), 3);
  const struct {
    const char* identificador;
    const char* emitente;
    const char* nome;
    const char* destinatario;
    const char* nomeDestinatario;
  } casos[] = {
      {"111", "11222333000181", "Loja Exemplo", "", ""},
      {"222", "99888777000166", "Outra Loja", "12345678909", "Cliente"},
      {"333", "", "", "", ""},
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(casos[i].identificador);
    Guia& g = *lista.Items(i);
    EXPECT_EQ(g.GNRE().IdentificadorGuia, casos[i].identificador);
    EXPECT_EQ(g.GNRE().Emitente.id, casos[i].emitente);
    EXPECT_EQ(g.GNRE().Emitente.RazaoSocial, casos[i].nome);
    EXPECT_EQ(g.GNRE().Destinatario.id, casos[i].destinatario);
    EXPECT_EQ(g.GNRE().Destinatario.razaosocial, casos[i].nomeDestinatario);
    // Loading ends with the guide's XML.
    EXPECT_NE(g.XMLOriginal().find(std::string("<c42_identificadorGuia>") + casos[i].identificador +
                                   "</c42_identificadorGuia>"),
              std::string::npos)
        << g.XMLOriginal();
  }
  // A file that is not there adds nothing.
  EXPECT_EQ(Erro([&] { lista.LoadFromIni("/nao/existe/guia.ini"); }), "Arquivo: /nao/existe/guia.ini não encontrado.");
  // The failed load must not leave a half-made guide behind the three good ones.
  EXPECT_EQ(lista.Count(), 3);
}

TEST(GuiasGNRE, XmlDoLeiauteConfiguradoComAlertasEAssinaturaSoQuandoHa) {
  TComponente c;
  Guia& g = *c.gnre.Guias().Add();
  // Filling the guide directly bypasses the list's LoadFromIni, which would already generate the
  // XML. Each GerarXML below then follows the version set just before it.
  LerGNREIni(g.GNRE(), IniGuia("123"));
  c.gnre.Configuracoes().Geral().SetVersaoDF(TVersaoGNRE::ve100);
  // rfind with position 0 can match only at the very start, so this is a prefix test. Layout 1.00
  // writes the root without a versao attribute, layout 2.00 with one.
  EXPECT_EQ(g.GerarXML().rfind("<TDadosGNRE>", 0), 0u) << g.XMLOriginal();
  c.gnre.Configuracoes().Geral().SetVersaoDF(TVersaoGNRE::ve200);
  EXPECT_EQ(g.GerarXML().rfind("<TDadosGNRE versao=\"2.00\">", 0), 0u) << g.XMLOriginal();

  // A text that already contains a Signature element is returned as it stands, without the
  // preparation that an unsigned text gets.
  g.SetXMLOriginal("<TDadosGNRE><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"/></TDadosGNRE>");
  EXPECT_EQ(g.XMLAssinado(), g.XMLOriginal());
}

TEST(GuiasGNRE, NomeDoArquivoSoComOsDigitosDoIdentificador) {
  TComponente c;
  Guia& g = *c.gnre.Guias().Add();
  // Letters and punctuation are dropped, so AB-123/4 gives 1234. Leading zeros are digits and
  // stay.
  const struct {
    const char* identificador;
    const char* nome;
  } casos[] = {{"AB-123/4", "1234-gnre.xml"}, {"0000012345", "0000012345-gnre.xml"}};
  for (const auto& caso : casos) {
    g.GNRE().IdentificadorGuia = caso.identificador;
    EXPECT_EQ(g.CalcularNomeArquivo(), caso.nome);
  }
  for (const char* sem : {"", "ABC-/"}) {
    g.GNRE().IdentificadorGuia = sem;
    EXPECT_EQ(Erro([&] { g.CalcularNomeArquivo(); }), "ID Inválido. Impossível Salvar XML") << sem;
    // With an empty name GravarXML calculates one itself, so an identifier without digits fails
    // here too.
    EXPECT_EQ(Erro([&] { g.GravarXML("", "/tmp"); }), "ID Inválido. Impossível Salvar XML") << sem;
  }
}

TEST(GuiasGNRE, XmlGravadoComNomeEPastaCalculados) {
  TToolSandbox caixa{"vero-gnre-guias"};
  TComponente c;
  // Saving has to be on before the load, because LoadFromIni writes the file as part of loading.
  SalvarEm(c.gnre, caixa.Path("guias"));
  // Loading with saving on writes the file under the calculated name, not kept.
  ASSERT_TRUE(c.gnre.Guias().LoadFromIni(IniGuia("AB-123/4")));
  Guia& g = *c.gnre.Guias().Items(0);
  // The folder is the emitter's id from IniGuia, and the name holds the digits of AB-123/4.
  const std::string arquivo = caixa.Path("guias/11222333000181/1234-gnre.xml");
  ASSERT_TRUE(vero::rtl::FileExists(arquivo));
  // A calculated name is not stored, while the explicit GravarXML calls below do store theirs.
  // That stored name decides where later saves go.
  EXPECT_TRUE(g.NomeArq().empty());
  const std::string gravado = vero::testsupport::ReadWholeFile(arquivo);
  EXPECT_EQ(gravado.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><TDadosGNRE>", 0), 0u) << gravado;
  // xmllint must be installed on the machine. Exit code 0 means that the saved file is well-formed
  // XML.
  EXPECT_EQ(caixa.Run("xmllint --noout '" + arquivo + "' 2>&1").exitCode, 0);

  // An explicit folder gets its delimiter; the name given is kept.
  EXPECT_TRUE(g.GravarXML("", caixa.Path("outra")));
  EXPECT_EQ(g.NomeArq(), caixa.Path("outra/1234-gnre.xml"));
  EXPECT_TRUE(vero::rtl::FileExists(g.NomeArq()));
  // A folder that already ends in the delimiter does not get a second one.
  EXPECT_TRUE(g.GravarXML("minha.xml", caixa.Path("outra") + "/"));
  EXPECT_EQ(g.NomeArq(), caixa.Path("outra/minha.xml"));
  EXPECT_EQ(vero::testsupport::ReadWholeFile(g.NomeArq()), gravado);

  // Generating again saves under the stored name.
  g.GNRE().Emitente.RazaoSocial = "Nova Razao";
  // Saving is still on, so generating also writes: the new name must appear in outra/minha.xml,
  // the last name stored.
  g.GerarXML();
  EXPECT_NE(vero::testsupport::ReadWholeFile(g.NomeArq()).find("<c16_razaoSocialEmitente>Nova Razao<"),
            std::string::npos);
}

TEST(GuiasGNRE, PastaPeloVencimentoComEmissaoPathGNRE) {
  TToolSandbox caixa{"vero-gnre-guias"};
  TComponente c;
  SalvarEm(c.gnre, caixa.Path("guias"));
  TArquivosConfGNRE& a = c.gnre.Configuracoes().Arquivos();
  a.SetSepararPorCNPJ(false);
  a.SetSepararPorMes(true);
  // With this set, the folder follows the guide's due date instead of the current day: 15/07/2024
  // gives 202407, whenever the test runs.
  a.SetEmissaoPathGNRE(true);
  Guia& g = *c.gnre.Guias().Add();
  LerGNREIni(g.GNRE(), IniGuia("55"));
  EXPECT_EQ(g.CalcularPathArquivo(), caixa.Path("guias/202407/"));
}

TEST(GuiasGNRE, IdentificadorSemDigitosFalhaAoCarregarComSalvamento) {
  TToolSandbox caixa{"vero-gnre-guias"};
  TComponente c;
  SalvarEm(c.gnre, caixa.Path("guias"));
  EXPECT_EQ(Erro([&] { c.gnre.Guias().LoadFromIni(IniGuia("SEM-ID")); }), "ID Inválido. Impossível Salvar XML");
  // The guide was created before saving failed, so the list has to drop it again for a failed load
  // to leave no trace.
  EXPECT_EQ(c.gnre.Guias().Count(), 0);
}

TEST(ComponenteGNRE, LoteDeUmaCinquentaGuias) {
  // The cases sit on both edges of the allowed range: 0 and 51 are refused, 1 and 50 go through.
  const struct {
    int guias;
    std::string erro;
  } casos[] = {
      {0, "ERRO: Nenhuma GNRE adicionada ao Lote"},
      {1, ""},
      {50, ""},
      {51, "ERRO: Conjunto de GNRE transmitidas (máximo de 50 GNRE) excedido. Quantidade atual: 51"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.guias);
    TComponente c;
    c.Adicionar(caso.guias);
    if (caso.erro.empty()) {
      EXPECT_TRUE(c.gnre.Enviar(false));
      // One entry with the full count means that the guides went out once, in a single batch.
      EXPECT_EQ(c.servicos->Lotes, std::vector<int>{caso.guias});
    } else {
      EXPECT_EQ(Erro([&] { c.gnre.Enviar(false); }), caso.erro);
      // The refusal comes before Envia is called, so nothing reaches the services.
      EXPECT_TRUE(c.servicos->Lotes.empty());
    }
  }
}

TEST(ComponenteGNRE, LoteGrandeDemaisGeraESalvaCadaGuiaAntes) {
  TToolSandbox caixa{"vero-gnre-guias"};
  TComponente c;
  c.Adicionar(51);
  // Saving is switched on only after the 51 guides are loaded, so loading wrote no files. The
  // files found below can come only from Enviar.
  SalvarEm(c.gnre, caixa.Path("guias"));
  EXPECT_NE(Erro([&] { c.gnre.Enviar(false); }).find("Quantidade atual: 51"), std::string::npos);
  EXPECT_TRUE(vero::rtl::FileExists(caixa.Path("guias/11222333000181/1000-gnre.xml")));
  // 1050 is the 51st guide. Its file shows that generating and saving cover the whole list before
  // the limit of 50 is checked.
  EXPECT_TRUE(vero::rtl::FileExists(caixa.Path("guias/11222333000181/1050-gnre.xml")));
}

TEST(ComponenteGNRE, SemServicosAssociados) {
  TVozuGNRE gnre;
  // One guide is needed, since an empty list would raise the empty-batch error and hide the one
  // about the services.
  gnre.Guias().Add()->GNRE().IdentificadorGuia = "1";
  EXPECT_EQ(Erro([&] { gnre.Enviar(false); }), "Serviços da GNRE não associados.");
}

// A layout-1 result: the header and two guide lines, as the authority sends it.
std::unique_ptr<TTResultLote_GNRE> ResultadoLeiaute1() {
  auto r = std::make_unique<TTResultLote_GNRE>();
  // In this layout the guides are lines of one text, header first. The two items added below carry
  // no content, only GuiaXML set to false.
  r->resultado = teste::Cabecalho() + "\r\n" + teste::Guia("0001") + "\r\n" + teste::Guia("0002") + "\r\n";
  for (int i = 0; i < 2; ++i) r->guia.New()->GuiaXML = false;
  return r;
}

// In this layout each item carries its own XML and sets GuiaXML, and resultado stays empty.
std::unique_ptr<TTResultLote_GNRE> ResultadoLeiaute2() {
  auto r = std::make_unique<TTResultLote_GNRE>();
  for (const char* controle : {"111", "222"}) {
    TGuiaCollectionItem& g = *r->guia.New();
    g.GuiaXML = true;
    g.XML = std::string("<guia versao=\"2.00\"><guia><ufFavorecida>SP</ufFavorecida><nossoNumero>") + controle +
            "</nossoNumero></guia></guia>";
  }
  return r;
}

TEST(ComponenteGNRE, GuiasDoResultadoImpressasUmaVez) {
  const struct {
    const char* nome;
    // A function and not a ready result, because each pass hands ownership of its result to the
    // services container.
    std::unique_ptr<TTResultLote_GNRE> (*resultado)();
    const char* impresso;
  } casos[] = {
      // Both guide lines carry the control number of columns 1072-1087.
      {"leiaute 1", &ResultadoLeiaute1, "0000000000000042;0000000000000042;"},
      {"leiaute 2.00", &ResultadoLeiaute2, "111;222;"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TComponente c;
    // Declared after the component and so destroyed before it, which is fine because a print
    // component that is freed clears the link on the other side.
    TImpressaoDeTeste impressao;
    c.gnre.SetGNREGuia(&impressao);
    // Three guides are sent but two come back: the returned list follows the result, not the
    // batch.
    c.Adicionar(3);
    c.servicos->Resultado = caso.resultado();
    // What an earlier command left is not printed again.
    c.gnre.GuiasRetorno().Add()->GNRE().NumeroControle = "antiga";
    EXPECT_TRUE(c.gnre.Enviar(true));
    // A single entry with both control numbers means one print call for all returned guides. The
    // planted "antiga" is missing because the list is emptied first.
    EXPECT_EQ(impressao.Impressoes, std::vector<std::string>{caso.impresso});
    ASSERT_EQ(c.gnre.GuiasRetorno().Count(), 2);
  }
}

TEST(ComponenteGNRE, LinhasDoLeiaute1LevamOCabecalho) {
  TComponente c;
  TImpressaoDeTeste impressao;
  c.gnre.SetGNREGuia(&impressao);
  c.Adicionar(2);
  c.servicos->Resultado = ResultadoLeiaute1();
  c.gnre.Enviar(true);
  ASSERT_EQ(c.gnre.GuiasRetorno().Count(), 2);
  for (int i = 0; i < 2; ++i) {
    const TGNRERetorno& g = c.gnre.GuiasRetorno().Items(i)->GNRE();
    EXPECT_EQ(g.SequencialGuia, i + 1);
    // The header occurs once in the text, yet both guides must carry its data. Each returned guide
    // can then be used without its neighbours.
    EXPECT_EQ(g.InfoCabec.ProtocoloLote, "0000012345");
    EXPECT_EQ(g.InfoCabec.IndicadorCabecalho, 9);
  }
}

TEST(ComponenteGNRE, SemImprimirOuSemComponenteNadaEImpresso) {
  TComponente c;
  TImpressaoDeTeste impressao;
  c.gnre.SetGNREGuia(&impressao);
  c.Adicionar(1);
  c.servicos->Resultado = ResultadoLeiaute2();
  // A print component and a result are both there, so only the false argument keeps it from
  // printing.
  EXPECT_TRUE(c.gnre.Enviar(false));
  EXPECT_TRUE(impressao.Impressoes.empty());
  c.gnre.SetGNREGuia(nullptr);
  // Asking to print without a print component is no error for Enviar, unlike Imprimir on a guide,
  // which throws.
  EXPECT_TRUE(c.gnre.Enviar(true));
  EXPECT_TRUE(impressao.Impressoes.empty());
  // Both sends reached the services, so the first one left the guide in the list: an empty list
  // would have thrown.
  EXPECT_EQ(c.servicos->Lotes.size(), 2u);
}

TEST(ComponenteGNRE, ImprimirDaGuiaPeloComponenteDeImpressao) {
  TComponente c;
  c.Adicionar(1);
  Guia& g = *c.gnre.Guias().Items(0);
  EXPECT_EQ(Erro([&] { g.Imprimir(); }), "Componente FGNREGuia não associado.");
  TImpressaoDeTeste impressao;
  c.gnre.SetGNREGuia(&impressao);
  g.Imprimir();
  EXPECT_EQ(impressao.Impressoes.size(), 1u);
}

TEST(ComponenteGNRE, LigacaoComAImpressaoNosDoisSentidos) {
  // Both sides are held by pointer so that the test can free either one first.
  auto impressao = std::make_unique<TImpressaoDeTeste>();
  auto gnre = std::make_unique<TVozuGNRE>();
  gnre->SetGNREGuia(impressao.get());
  EXPECT_EQ(impressao->VozuGNRE(), gnre.get());
  // Setting the same component again must not undo the link, as releasing the old partner without
  // comparing would do.
  gnre->SetGNREGuia(impressao.get());
  EXPECT_EQ(gnre->GNREGuia(), impressao.get());
  EXPECT_EQ(impressao->VozuGNRE(), gnre.get());

  // The print component moves to another GNRE component: the first lets go.
  TVozuGNRE outro;
  // The move is asked of the print component, yet three links change: the old partner's is
  // cleared, and the new pair point at each other.
  impressao->SetVozuGNRE(&outro);
  EXPECT_EQ(gnre->GNREGuia(), nullptr);
  EXPECT_EQ(outro.GNREGuia(), impressao.get());
  outro.SetGNREGuia(nullptr);
  EXPECT_EQ(impressao->VozuGNRE(), nullptr);

  // Either side freed clears the other's link.
  gnre->SetGNREGuia(impressao.get());
  // The component outlives its print component here and must not keep a dangling pointer. The
  // reset of gnre below checks the opposite order.
  impressao.reset();
  EXPECT_EQ(gnre->GNREGuia(), nullptr);
  impressao = std::make_unique<TImpressaoDeTeste>();
  gnre->SetGNREGuia(impressao.get());
  gnre.reset();
  EXPECT_EQ(impressao->VozuGNRE(), nullptr);
}

TEST(ComponenteGNRE, NomesDeSchemaModeloEVersoes) {
  TVozuGNRE gnre;
  // The last case is a service outside GNRE, which gives an empty name and no exception.
  const struct {
    const char* servico;
    const char* schema;
  } casos[] = {{"GNRERecepcao", "GNRE"},
               {"GNRERetRecepcao", "retGNRE"},
               {"GNREConsultaConfigUF", "consReciGNRE"},
               {"NFeAutorizacao", ""}};
  for (const auto& caso : casos) EXPECT_EQ(gnre.ObterNomeSchema(caso.servico), caso.schema) << caso.servico;
  EXPECT_EQ(gnre.ObterNomeModeloDFe(), "GNRE");
  EXPECT_EQ(gnre.ObterNameSpaceURI(), "http://www.gnre.pe.gov.br");

  // This test builds TVozuGNRE directly, without TComponente, so it must register the service
  // resource itself before asking for versions and addresses.
  RegistrarRecursoServicosGNRE();
  TToolSandbox schemas{"vero-gnre-schemas"};
  // The files are empty, so only their names can decide which version is found. GNRE exists in
  // both versions, the other two schemas only in 2.00.
  for (const char* nome : {"GNRE_v1.00.xsd", "GNRE_v2.00.xsd", "retGNRE_v2.00.xsd", "consReciGNRE_v2.00.xsd"})
    schemas.Write(nome, "");
  gnre.Configuracoes().Arquivos().SetPathSchemas(schemas.Path(""));
  gnre.Configuracoes().WebServices().SetUF("PE");
  gnre.Configuracoes().WebServices().SetAmbiente(VozuDFeConversao::TVozuTipoAmbiente::taProducao);
  // Read before any version is set, so this is the default layout. The same component gives 2.00
  // once ve200 is chosen.
  EXPECT_EQ(gnre.ObterVersaoServicoGNRE(TLayOutGNRE::LayGNRERecepcao), "1.00");
  gnre.Configuracoes().Geral().SetVersaoDF(TVersaoGNRE::ve200);
  EXPECT_EQ(gnre.ObterVersaoServicoGNRE(TLayOutGNRE::LayGNRERetRecepcao), "2.00");
  double versao = 0;
  // The old text shows that the call overwrites url and does not add to it.
  std::string url = "antiga";
  gnre.ObterParamsServicoGNRE(TLayOutGNRE::LayGNREConsultaConfigUF, versao, url);
  EXPECT_EQ(versao, 2.0);
  EXPECT_EQ(url, "https://www.gnre.pe.gov.br:444/gnreWS/services/GnreConfigUF");
}

TEST(ComponenteGNRE, EstadoDuranteEDepoisDoEmail) {
  TVozuGNRE gnre;
  std::vector<int> estados;
  // The handler reads the status back from the component, so the new value must be stored before
  // the event fires.
  gnre.OnStatusChange = [&](vero::rtl::TComponent*) { estados.push_back(static_cast<int>(gnre.Status())); };
  EXPECT_NE(Erro([&] { gnre.EnviarEmail("a@b.c", "GNRE"); }), "(nenhum erro)");
  // Sending fails, yet the status goes back to 0 after 5. The return to idle therefore has to
  // happen on the exception path too.
  EXPECT_EQ(estados, (std::vector<int>{5, 0}));
  EXPECT_EQ(gnre.Status(), TStatusGNRE::stGNREIdle);
  gnre.SetStatus(TStatusGNRE::stGNREIdle);
  // Setting the status it already has fires no event, so the count stays at two.
  EXPECT_EQ(estados.size(), 2u);
}

}  // namespace
}  // namespace vero::documents::gnre

namespace vero::documents::gnre {
namespace {

TEST(GuiasGNRE, XmlParaOLotePreparadoNaPrimeiraLeitura) {
  TComponente c;
  // The emitter is compared with the certificate's document before sending.
  TConfiguracoesGNRE& conf = c.gnre.Configuracoes();
  conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
  conf.Certificados().SetArquivoPFX(std::string(VERO_TESTDATA_DIR) +
                                    "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/novo_test_certificate.pfx");
  conf.Certificados().SetSenha("nfephp");
  Guia& g = *c.gnre.Guias().Add();
  LerGNREIni(g.GNRE(), IniGuia("77", "RazaoSocial=Açaí Ltda\r\n"));
  // GerarXML has not run yet, so this first read both generates and prepares the text. Accents are
  // removed on the way: Açaí becomes Acai.
  const std::string lote = g.XMLAssinado();
  EXPECT_NE(lote.find("<c16_razaoSocialEmitente>Acai Ltda</c16_razaoSocialEmitente>"), std::string::npos) << lote;
  // The prepared text is kept in the guide. lote is a separate string, so the GerarXML call below
  // cannot change it before the comparison.
  EXPECT_EQ(g.XMLOriginal(), lote);
  // Prepared as UTF-8 with its declaration, which the batch removes.
  EXPECT_EQ(lote, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + g.GerarXML());
}

}  // namespace
}  // namespace vero::documents::gnre
