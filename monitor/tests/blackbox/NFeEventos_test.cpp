// The NFE query, cancellation and event commands over TCP against the
// stand-in of the authorities: a note made from the TXT sample is sent,
// queried, cancelled and corrected; the saved processed events are judged
// by xmllint and xmlsec1.

#include "NFeSefaz.h"

namespace vero::monitor::caixapreta {
namespace {

class NFeEventos : public NFeSefaz {
 protected:
  // The file and the document an answer names, replaced by marks; the
  // values are given back.
  static std::string SemArquivoEXML(const std::string& texto, std::string& arquivo, std::string& xml) {
    std::smatch m;
    if (std::regex_search(texto, m, std::regex("\r\n(Arquivo|arquivo)=([^\r]*)\r\n"))) arquivo = m[2];
    if (std::regex_search(texto, m, std::regex("\r\nXML=(<[^\r]*procEventoNFe[^\r]*)\r\n"))) xml = m[1];
    std::string t = std::regex_replace(texto, std::regex("\r\n(Arquivo|arquivo)=[^\r]+\r\n"), "\r\n$1=<arq>\r\n");
    return std::regex_replace(t, std::regex("\r\nXML=<[^\r]*procEventoNFe[^\r]*\r\n"), "\r\nXML=<proc>\r\n");
  }
  static bool EventoConfere(const std::string& arquivo) {
    return Executar("xmlsec1 --verify --insecure --id-attr:Id infEvento '" + arquivo + "'") == 0;
  }
  static bool EsquemaDoEventoAceita(const std::string& esquema, const std::string& arquivo) {
    return Executar("xmllint --nonet --noout --schema '" + vero::testsupport::PastaSchemasNFe() + esquema + "' '" +
                    arquivo + "'") == 0;
  }
};

TEST_F(NFeEventos, QueryCancelCorrectAndQueryAgain) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  GravarArquivo(Home() + "nota21.txt", NotaTXT(21));
  const std::string criada = Pedir(*c, "NFE.CriarNFeSEFAZ(" + Home() + "nota21.txt)");
  ASSERT_TRUE(criada.starts_with("OK: ")) << criada;
  const std::string arquivo = criada.substr(4, criada.size() - 5);
  const std::string k = std::filesystem::path(arquivo).filename().string().substr(0, 44);
  const std::string enviada = Pedir(*c, "NFE.EnviarNFe(" + arquivo + ",0,0,0,,1)");
  ASSERT_NE(enviada.find("CStat=100"), std::string::npos) << enviada;
  // A second note, made but never sent: the authority does not know it.
  GravarArquivo(Home() + "nota22.txt", NotaTXT(22));
  const std::string outra = Pedir(*c, "NFE.CriarNFeSEFAZ(" + Home() + "nota22.txt)");
  const std::string k2 = std::filesystem::path(outra.substr(4, outra.size() - 5)).filename().string().substr(0, 44);

  // By the bare key the note saved under it is found: the query updates
  // and files it, and names that file.
  const std::string notas = Home() + "Arqs/71780456000160/NFe/201502/NFe/";
  const std::string consulta = SemVariaveis(Pedir(*c, "NFE.ConsultarNFe(" + k + ")"));
  EXPECT_EQ(consulta, "OK: Autorizado o uso da NF-e\r\n[Consulta]\r\nCStat=100\r\nCUF=35\r\nChNFe=" + k +
                          "\r\nDhRecbto=<hora>\r\nDigVal=<d>\r\nMsg=Autorizado o uso da NF-e\r\nNProt=<n>\r\n"
                          "VerAplic=SP_NFE_PL009_V4\r\nVersao=4.00\r\nXMotivo=Autorizado o uso da NF-e\r\ncMsg=0\r\n"
                          "tpAmb=2\r\nxMsg=\r\n\r\nArquivo=" + notas + k + "-nfe.xml\x03")
      << consulta;

  const std::string cancelada =
      Pedir(*c, "NFE.CancelarNFe(" + k + ",\"Cancelamento por erro de digitacao\")");
  std::string arqCanc, xmlCanc;
  EXPECT_EQ(SemVariaveis(SemArquivoEXML(cancelada, arqCanc, xmlCanc)),
            "OK: \r\n[Cancelamento]\r\nArquivo=<arq>\r\nCNPJDest=\r\nCStat=135\r\nCUF=35\r\nDhRecbto=<hora>\r\n"
            "Msg=\r\nVerAplic=SP_NFE_PL009_V4\r\nVersao=SP_NFE_PL009_V4\r\nXML=<proc>\r\n"
            "XMotivo=Evento registrado e vinculado a NF-e\r\nchNFe=" + k + "\r\nemailDest=\r\nnProt=<n>\r\n"
            "nSeqEvento=1\r\ntpAmb=2\r\ntpEvento=110111\r\nxEvento=\r\n\x03")
      << cancelada;
  ASSERT_FALSE(arqCanc.empty()) << cancelada;
  EXPECT_EQ(LerArquivo(arqCanc).find(xmlCanc.substr(0, 40)) != std::string::npos, true) << LerArquivo(arqCanc);
  EXPECT_TRUE(EsquemaDoEventoAceita("procEventoCancNFe_v1.00.xsd", arqCanc)) << LerArquivo(arqCanc);
  EXPECT_TRUE(EventoConfere(arqCanc)) << LerArquivo(arqCanc);
  // The author is the issuer the key names.
  EXPECT_NE(xmlCanc.find("<CNPJ>71780456000160</CNPJ>"), std::string::npos) << xmlCanc;
  EXPECT_NE(xmlCanc.find("<xJust>Cancelamento por erro de digitacao</xJust>"), std::string::npos) << xmlCanc;

  // A correction letter from INI whose event says it is a cancellation.
  GravarArquivo(Home() + "cce.ini", "[EVENTO]\r\nidLote=7\r\n[EVENTO001]\r\nchNFe=" + k +
                                        "\r\ncOrgao=35\r\nCNPJ=71780456000160\r\ndhEvento=01/01/2026 10:00:00\r\n"
                                        "tpEvento=110111\r\nnSeqEvento=1\r\n"
                                        "xCorrecao=Correcao do endereco do destinatario\r\n");
  const std::string carta = Pedir(*c, "NFE.CartaDeCorrecao(" + Home() + "cce.ini)");
  std::string arqCCe, xmlCCe;
  EXPECT_EQ(SemVariaveis(SemArquivoEXML(carta, arqCCe, xmlCCe)),
            "OK: \r\n[Evento]\r\nCStat=128\r\nCUF=0\r\nDhRecbto=\r\nMsg=\r\nVerAplic=SP_NFE_PL009_V4\r\nVersao=\r\n"
            "XMotivo=Lote de Evento Processado\r\ncOrgao=35\r\nidLote=7\r\ntpAmb=2\r\n\r\n[Evento001]\r\nCNPJDest=\r\n"
            "CStat=135\r\nId=\r\nVerAplic=SP_NFE_PL009_V4\r\nXML=<proc>\r\n"
            "XMotivo=Evento registrado e vinculado a NF-e\r\narquivo=<arq>\r\ncOrgao=35\r\nchNFe=" + k +
            "\r\ndhRegEvento=<hora>\r\ndigVal=\r\nemailDest=\r\nnProt=<n>\r\nnSeqEvento=1\r\ntpAmb=2\r\n"
            "tpEvento=110110\r\nxEvento=\r\n\r\n[DetEvento]\r\ndescEvento=Carta de Correcao\r\nnProtEvento=\r\n"
            "verAplic=1.0\r\n\x03")
      << carta;
  ASSERT_FALSE(arqCCe.empty()) << carta;
  EXPECT_TRUE(EsquemaDoEventoAceita("procCCeNFe_v1.00.xsd", arqCCe)) << LerArquivo(arqCCe);
  EXPECT_TRUE(EventoConfere(arqCCe)) << LerArquivo(arqCCe);

  // The saved cancellation sent again from its file: the authority
  // already has it.
  const std::string reenvio = Pedir(*c, "NFE.XMLEnviarEvento(" + arqCanc + ")");
  EXPECT_NE(reenvio.find("\r\n[Evento001]\r\nCNPJDest=\r\nCStat=573\r\n"), std::string::npos) << reenvio;

  // Queried again, from the note's file: the note is cancelled and both
  // events come with it, each with its detail and its answer; the message
  // is the cancellation's.
  const std::string depois = Pedir(*c, "NFE.ConsultarNFe(" + arquivo + ")");
  EXPECT_TRUE(depois.starts_with("OK: Evento registrado e vinculado a NF-e\r\n[Consulta]\r\nCStat=101\r\n")) << depois;
  for (const char* secao : {"[ProcEventoNFe001]", "[DetEvento001]", "[RetEvento001001]", "[ProcEventoNFe002]",
                             "[DetEvento002]", "[RetEvento002001]"})
    EXPECT_NE(depois.find(std::string("\r\n") + secao + "\r\n"), std::string::npos) << secao << depois;
  EXPECT_EQ(depois.find("[InfCan]"), std::string::npos) << depois;
  EXPECT_NE(depois.find("\r\nxCorrecao=Correcao do endereco do destinatario\r\n"), std::string::npos) << depois;
  EXPECT_NE(depois.find("\r\nxJust=Cancelamento por erro de digitacao\r\n"), std::string::npos) << depois;
  EXPECT_TRUE(depois.ends_with("\r\nArquivo=" + notas + k + "-nfe.xml\x03")) << depois;

  // A valid key with no note saved under it: the authority's refusal is
  // the answer, and the situation file is named.
  std::filesystem::remove(Home() + "salvos/" + k2 + "-nfe.xml");
  const std::string desconhecida = SemVariaveis(Pedir(*c, "NFE.ConsultarNFe(" + k2 + ")"));
  EXPECT_EQ(desconhecida, "OK: Rejeicao: NF-e nao consta na base de dados da SEFAZ\r\n[Consulta]\r\nCStat=217\r\n"
                          "CUF=35\r\nChNFe=" + k2 + "\r\nDhRecbto=\r\nDigVal=\r\n"
                          "Msg=Rejeicao: NF-e nao consta na base de dados da SEFAZ\r\nNProt=\r\n"
                          "VerAplic=SP_NFE_PL009_V4\r\nVersao=4.00\r\n"
                          "XMotivo=Rejeicao: NF-e nao consta na base de dados da SEFAZ\r\ncMsg=0\r\ntpAmb=2\r\n"
                          "xMsg=\r\n\r\nArquivo=" + Home() + "salvos/" + k2 + "-sit.xml\x03")
      << desconhecida;

  // Refusals with their own texts.
  std::string evento21 = "[EVENTO]\r\nidLote=1\r\n";
  for (int i = 1; i <= 21; ++i)
    evento21 += "[EVENTO" + std::string(i < 10 ? "00" : "0") + std::to_string(i) + "]\r\nchNFe=" + k +
                "\r\ntpEvento=110110\r\nxCorrecao=Correcao numero " + std::to_string(i) + " do texto\r\n";
  GravarArquivo(Home() + "vinte-e-um.ini", evento21);
  const size_t antes = servidor.Pedidos().size();
  const std::pair<std::string, std::string> casos[] = {
      {"NFE.ConsultarNFe(nao-ha)", "ERRO: Parâmetro inválido. Chave do NFe inválida ou arquivo não encontrado.\x03"},
      {"NFE.ConsultarNFe(" + k.substr(0, 43) + "0)",
       "ERRO: Parâmetro inválido. Chave do NFe inválida ou arquivo não encontrado.\x03"},
      {"NFE.CancelarNFe(123,motivo qualquer)", "ERRO: Chave 123 inválida.\x03"},
      {"NFE.CancelarNFe(" + k2 + ",motivo qualquer)",
       "ERRO: Não foi possível consultar o número de Protocolo para a Chave: " + k2 + "\x03"},
      {"NFE.CancelarNFe(" + k + ",motivo qualquer,12345678901)", "ERRO: CNPJ/CPF 12345678901 inválido.\x03"},
      {"NFE.EnviarEvento([EVENTO]\r\nidLote=1)", "ERRO: ERRO: Nenhum Evento adicionado ao Lote\x03"},
      {"NFE.EnviarEvento(" + Home() + "vinte-e-um.ini)",
       "ERRO: ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: 21\x03"},
      {"NFE.XMLEnviarEvento(nao-ha)", "ERRO: Arquivo nao-ha nao encontrado.\r\nArquivo " + Home() +
                                          "salvos/nao-ha nao encontrado.\r\nArquivo " + Home() +
                                          "salvos/nao-ha-eve.xml nao encontrado.\x03"},
  };
  for (const auto& [comando, resposta] : casos) EXPECT_EQ(Pedir(*c, comando), resposta) << comando;
  // Only the situation queries of the cancellations reached the authority.
  EXPECT_EQ(servidor.Pedidos().size() - antes, 2u);
}

// The cancellation and the correction letter answered in XML and in JSON:
// the same records, each compared whole, the saved file, the processed
// event's document and the times replaced by marks.
TEST_F(NFeEventos, EventRecordsInXMLAndJSON) {
  struct TCaso {
    const char* tipo;
    int nNF;
    const char* arquivo;
    const char* marcaArquivo;
    const char* xml;
    const char* marcaXML;
    std::string (*cancelamento)(const std::string& k);
    std::string (*carta)(const std::string& k);
  };
  const TCaso casos[] = {
      {"1", 23, "<(Arquivo|arquivo)>[^<]+</(Arquivo|arquivo)>", "<$1><arq></$2>",
       "<XML>&lt;\\?xml.*?procEventoNFe&gt;</XML>", "<XML><proc></XML>",
       [](const std::string& k) {
         return "OK: \r\n<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Cancelamento><Arquivo><arq></Arquivo><CNPJDest/>"
                "<CStat>135</CStat><CUF>35</CUF><DhRecbto><hora></DhRecbto><Msg/><VerAplic>SP_NFE_PL009_V4</VerAplic>"
                "<Versao>SP_NFE_PL009_V4</Versao><XML><proc></XML><XMotivo>Evento registrado e vinculado a NF-e"
                "</XMotivo><chNFe>" + k + "</chNFe><emailDest/><nProt><n></nProt><nSeqEvento>1</nSeqEvento>"
                "<tpAmb>2</tpAmb><tpEvento>110111</tpEvento><xEvento/></Cancelamento>\n\x03";
       },
       [](const std::string& k) {
         return "OK: \r\n<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Evento><CStat>128</CStat><CUF>0</CUF><DhRecbto/>"
                "<Itens><Evento001><CNPJDest/><CStat>135</CStat><Id/><VerAplic>SP_NFE_PL009_V4</VerAplic>"
                "<XML><proc></XML><XMotivo>Evento registrado e vinculado a NF-e</XMotivo><arquivo><arq></arquivo>"
                "<cOrgao>35</cOrgao><chNFe>" + k + "</chNFe><dhRegEvento><hora></dhRegEvento><digVal/><emailDest/>"
                "<nProt><n></nProt><nSeqEvento>1</nSeqEvento><tpAmb>2</tpAmb><tpEvento>110110</tpEvento><xEvento/>"
                "</Evento001></Itens><Msg/><VerAplic>SP_NFE_PL009_V4</VerAplic><Versao/>"
                "<XMotivo>Lote de Evento Processado</XMotivo><cOrgao>35</cOrgao><DetEvento>"
                "<descEvento>Carta de Correcao</descEvento><Itens/><nProtEvento/><verAplic>1.0</verAplic></DetEvento>"
                "<idLote>7</idLote><tpAmb>2</tpAmb></Evento>\n\x03";
       }},
      {"2", 24, "\"(Arquivo|arquivo)\" : \"[^\"]+\"", "\"$1\" : \"<arq>\"",
       "\"XML\" : \"<\\?xml.*?</procEventoNFe>\"", "\"XML\" : \"<proc>\"",
       [](const std::string& k) {
         return "OK: \r\n{ \"Cancelamento\" : { \"Arquivo\" : \"<arq>\", \"CNPJDest\" : \"\", \"CStat\" : 135, "
                "\"CUF\" : 35, \"DhRecbto\" : \"<hora>\", \"Msg\" : \"\", \"VerAplic\" : \"SP_NFE_PL009_V4\", "
                "\"Versao\" : \"SP_NFE_PL009_V4\", \"XML\" : \"<proc>\", \"XMotivo\" : \"Evento registrado e "
                "vinculado a NF-e\", \"chNFe\" : \"" + k + "\", \"emailDest\" : \"\", \"nProt\" : \"<n>\", "
                "\"nSeqEvento\" : 1, \"tpAmb\" : \"2\", \"tpEvento\" : \"110111\", \"xEvento\" : \"\" } }\x03";
       },
       [](const std::string& k) {
         return "OK: \r\n{ \"Evento\" : { \"CStat\" : 128, \"CUF\" : 0, \"DhRecbto\" : \"\", \"Evento001\" : { "
                "\"CNPJDest\" : \"\", \"CStat\" : 135, \"Id\" : \"\", \"VerAplic\" : \"SP_NFE_PL009_V4\", "
                "\"XML\" : \"<proc>\", \"XMotivo\" : \"Evento registrado e vinculado a NF-e\", \"arquivo\" : \"<arq>\", "
                "\"cOrgao\" : 35, \"chNFe\" : \"" + k + "\", \"dhRegEvento\" : \"<hora>\", \"digVal\" : \"\", "
                "\"emailDest\" : \"\", \"nProt\" : \"<n>\", \"nSeqEvento\" : 1, \"tpAmb\" : \"2\", \"tpEvento\" : "
                "\"110110\", \"xEvento\" : \"\" }, \"Msg\" : \"\", \"VerAplic\" : \"SP_NFE_PL009_V4\", \"Versao\" : "
                "\"\", \"XMotivo\" : \"Lote de Evento Processado\", \"cOrgao\" : 35, \"DetEvento\" : { "
                "\"descEvento\" : \"Carta de Correcao\", \"nProtEvento\" : \"\", \"verAplic\" : \"1.0\" }, "
                "\"idLote\" : 7, \"tpAmb\" : \"2\" } }\x03";
       }},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    auto c = Iniciar(std::string("TipoResposta=") + caso.tipo + "\r\n");
    ASSERT_TRUE(c);
    ASSERT_EQ(Certificado(*c), "OK: \x03");
    GravarArquivo(Home() + "nota.txt", NotaTXT(caso.nNF));
    const std::string criada = Pedir(*c, "NFE.CriarNFeSEFAZ(" + Home() + "nota.txt)");
    ASSERT_TRUE(criada.starts_with("OK: ")) << criada;
    const std::string arquivo = criada.substr(4, criada.size() - 5);
    const std::string k = std::filesystem::path(arquivo).filename().string().substr(0, 44);
    const std::string enviada = Pedir(*c, "NFE.EnviarNFe(" + arquivo + ",0,0,0,,1)");
    ASSERT_NE(enviada.find("Autorizado o uso da NF-e"), std::string::npos) << enviada;
    const auto marcar = [&](const std::string& r) {
      std::string t = std::regex_replace(r, std::regex(caso.arquivo), caso.marcaArquivo);
      t = std::regex_replace(t, std::regex(caso.xml), caso.marcaXML);
      t = std::regex_replace(t, std::regex(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z)"), "<hora>");
      return std::regex_replace(t, std::regex(R"(("nProt" : "|<nProt>)\d{15})"), "$1<n>");
    };
    EXPECT_EQ(marcar(Pedir(*c, "NFE.CancelarNFe(" + k + ",\"Cancelamento por erro de digitacao\")")),
              caso.cancelamento(k));
    GravarArquivo(Home() + "cce.ini", "[EVENTO]\r\nidLote=7\r\n[EVENTO001]\r\nchNFe=" + k +
                                          "\r\ncOrgao=35\r\nCNPJ=71780456000160\r\ndhEvento=01/01/2026 10:00:00\r\n"
                                          "tpEvento=110110\r\nnSeqEvento=1\r\n"
                                          "xCorrecao=Correcao do endereco do destinatario\r\n");
    EXPECT_EQ(marcar(Pedir(*c, "NFE.CartaDeCorrecao(" + Home() + "cce.ini)")), caso.carta(k));
    Programa().Matar();
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
