// The NFE commands that make, sign, validate, send and batch notes, over
// TCP against the stand-in of the authorities. The notes come from the
// published TXT sample; the signed files are judged by xmlsec1 and xmllint.

#include "NFeSefaz.h"

namespace vero::monitor::caixapreta {
namespace {

class NFeCriacao : public NFeSefaz {};

// From TXT to a signed file, the same file checked, signed again and read
// back as INI, and a note made from that INI.
TEST_F(NFeCriacao, TXTNoteSignedValidatedAndReadBackAsINI) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  GravarArquivo(Home() + "nota.txt", NotaTXT(2));
  const std::string r = Pedir(*c, "NFE.CriarNFeSEFAZ(" + Home() + "nota.txt)");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(r, m, std::regex("OK: (" + Home() + "salvos/(35\\d{42})-nfe\\.xml)\x03"))) << r;
  const std::string arquivo = m[1], chave = m[2];
  EXPECT_TRUE(AssinaturaConfere(arquivo)) << LerArquivo(arquivo);
  EXPECT_TRUE(EsquemaAceita(arquivo)) << LerArquivo(arquivo);

  EXPECT_EQ(Pedir(*c, "NFE.ValidarNFe(" + arquivo + ")"), "OK: \x03");
  // The sample's issue date is long past: the business rules refuse it.
  const std::string regras = Pedir(*c, "NFE.ValidarNFeRegraNegocios(" + arquivo + ")");
  EXPECT_TRUE(regras.starts_with("ERRO: Erro(s) nas Regras de negócios da NF-e: 2")) << regras;
  // The folders of the issuer's notes and events, for a date not given.
  const std::pair<std::string, std::string> pastas[] = {
      {"NFE.GetPathNFe(,71780456000160,,55)", "NFe"},
      {"NFE.GetPathCCe(71780456000160)", "Evento/CCe"},
      {"NFE.GetPathCan(71780456000160)", "Evento/Cancelamento"},
      {"NFE.GetPathEvento(110111,71780456000160)", "Evento/Cancelamento"},
  };
  for (const auto& [comando, fim] : pastas)
    EXPECT_TRUE(std::regex_match(Pedir(*c, comando),
                                 std::regex("OK: " + Home() + "Arqs/71780456000160/NFe/\\d{6}/" + fim + "\x03")))
        << comando;
  // The bare key finds the note in the saving folder.
  const std::string assinado = Pedir(*c, "NFE.AssinarNFe(" + arquivo + ")");
  ASSERT_TRUE(assinado.starts_with("OK: ") && assinado.ends_with("-nfe.xml\x03")) << assinado;
  const std::string arquivoAssinado = assinado.substr(4, assinado.size() - 5);
  EXPECT_TRUE(AssinaturaConfere(arquivoAssinado)) << LerArquivo(arquivoAssinado);
  // With saving off the general setting stays off: the next note still
  // goes to Logs.
  EXPECT_NE(LerArquivo(Home() + "VeroRevaruz.ini").find("[Geral]"), std::string::npos);

  const std::string ini = Pedir(*c, "NFE.GerarIniNFe(" + arquivo + ")");
  ASSERT_TRUE(ini.starts_with("OK: \r\n[")) << ini;
  EXPECT_NE(ini.find("\r\nnNF=2\r\n"), std::string::npos) << ini;
  const std::string textoIni = ini.substr(6, ini.size() - 7);
  // The INI text is written where the configuration saves, replaced by the
  // next note's, not appended to.
  EXPECT_EQ(LerArquivo(Home() + "salvos/NFe.ini"), textoIni);
  EXPECT_EQ(Pedir(*c, "NFE.LerNFe(" + arquivo + ")"), ini);
  EXPECT_EQ(LerArquivo(Home() + "salvos/NFe.ini"), textoIni);
  EXPECT_FALSE(std::filesystem::exists("NFe.ini"));

  // The same note made from its INI, signed and validated, then unsigned.
  GravarArquivo(Home() + "nota.ini", textoIni);
  const std::string criada = Pedir(*c, "NFE.CriarNFe(" + Home() + "nota.ini)");
  EXPECT_EQ(criada, "OK: " + Home() + "salvos/" + chave + "-nfe.xml\x03");
  EXPECT_TRUE(AssinaturaConfere(arquivo)) << LerArquivo(arquivo);
  const std::string semAssinar = Pedir(*c, "NFE.CriarNFe(" + Home() + "nota.ini,1,0)");
  ASSERT_TRUE(semAssinar.starts_with("OK: " + Home() + "salvos/" + chave + "-nfe.xml\r\n<?xml")) << semAssinar;
  EXPECT_EQ(semAssinar.find("<Signature"), std::string::npos) << semAssinar;
  EXPECT_FALSE(AssinaturaConfere(arquivo));
  EXPECT_TRUE(servidor.Pedidos().empty());
}

// Refusals with their own texts; none reaches the authority.
TEST_F(NFeCriacao, RefusalsNeverReachTheAuthority) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  GravarArquivo(Home() + "ruim.txt", "ISTO NAO E UMA NOTA\r\n");
  std::filesystem::create_directories(Home() + "Lotes/Lote5");
  const std::pair<std::string, std::string> casos[] = {
      {"NFE.CriarNFeSEFAZ(" + Home() + "nao-ha.txt)", "ERRO: Arquivo " + Home() + "nao-ha.txt não encontrado.\x03"},
      {"NFE.CriarEnviarNFeSEFAZ(" + Home() + "nao-ha.txt,1)",
       "ERRO: Arquivo " + Home() + "nao-ha.txt não encontrado.\x03"},
      {"NFE.AdicionarNFeSEFAZ(" + Home() + "ruim.txt,3)", "ERRO: Arquivo inválido!\x03"},
      {"NFE.CriarEnviarNFeSEFAZ(" + Home() + "ruim.txt,1)", "ERRO: Arquivo inválido!\x03"},
      {"NFE.EnviarLoteNFe(99)", "ERRO: Diretório não encontrado:" + Home() + "Lotes/Lote99\x03"},
      {"NFE.EnviarLoteNFe( 5 )", "ERRO: Não foi encontrada nenhuma nota para o Lote: 5\x03"},
      {"NFE.EnviarLoteNFe(../../etc)", "ERRO: Nome de lote inválido: ../../etc\x03"},
      {"NFE.AdicionarNFeSEFAZ(" + Home() + "ruim.txt,a/b)", "ERRO: Nome de lote inválido: a/b\x03"},
      {"NFE.EnviarNFe(nao-ha)", "ERRO: Arquivo nao-ha nao encontrado.\r\nArquivo " + Home() +
                                    "salvos/nao-ha nao encontrado.\r\nArquivo " + Home() +
                                    "salvos/nao-ha-nfe.xml nao encontrado.\x03"},
      {"NFE.ValidarNFeRegraNegocios(<a>b</a>)", "ERRO: Erro ao carregar Nota Fiscal\x03"},
  };
  for (const auto& [comando, resposta] : casos) EXPECT_EQ(Pedir(*c, comando), resposta) << comando;
  EXPECT_FALSE(std::filesystem::exists(Home() + "Lotes/Lotea"));
  EXPECT_TRUE(servidor.Pedidos().empty());
}


// The notes made here, sent: one synchronously from its XML file, one made
// from TXT and one from INI and sent at once, two kept in a batch and sent
// together asynchronously.
TEST_F(NFeCriacao, SendingFromXMLTXTINIAndABatch) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  auto criar = [&](int nNF) {
    GravarArquivo(Home() + "nota" + std::to_string(nNF) + ".txt", NotaTXT(nNF));
    const std::string r = Pedir(*c, "NFE.CriarNFeSEFAZ(" + Home() + "nota" + std::to_string(nNF) + ".txt)");
    EXPECT_TRUE(r.starts_with("OK: ")) << r;
    return r.substr(4, r.size() - 5);
  };
  auto chaveDe = [](const std::string& arquivo) {
    const std::string nome = std::filesystem::path(arquivo).filename().string();
    return nome.substr(0, 44);
  };
  auto iniDe = [&](const std::string& arquivo, const std::string& destino) {
    const std::string ini = Pedir(*c, "NFE.GerarIniNFe(" + arquivo + ")");
    GravarArquivo(destino, ini.substr(6, ini.size() - 7));
  };

  const std::string a = criar(11);
  const std::string sinc = SemVariaveis(Pedir(*c, "NFE.EnviarNFe(" + a + ",0,0,0,,1)"));
  const std::string k = chaveDe(a);
  EXPECT_EQ(sinc, "OK: \r\n[Envio]\r\nCStat=100\r\nCUF=35\r\nDhRecbto=<hora>\r\nMsg=Autorizado o uso da NF-e\r\n"
                  "NProt=<n>\r\nNRec=\r\nTMed=0\r\nVerAplic=SP_NFE_PL009_V4\r\nVersao=4.00\r\n"
                  "XMotivo=Autorizado o uso da NF-e\r\ntpAmb=2\r\n\r\n[NFe11]\r\nId=ID<n>\r\nNomeArq=" + Home() +
                      "Arqs/71780456000160/NFe/201502/NFe/" + k + "-nfe.xml\r\nXML=<protNFe versao=\"4.00\">"
                      "<infProt Id=\"ID<n>\"><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><chNFe>" + k +
                      "</chNFe><dhRecbto><iso></dhRecbto><nProt><n></nProt><digVal><d></digVal><cStat>100</cStat>"
                      "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>\r\ncStat=100\r\nchDFe=" + k +
                      "\r\ndhRecbto=<hora>\r\ndigVal=<d>\r\nnProt=<n>\r\ntpAmb=2\r\nverAplic=SP_NFE_PL009_V4\r\n"
                      "xMotivo=Autorizado o uso da NF-e\r\n\x03")
      << sinc;

  // From TXT, sent asynchronously: the file's name first, then the sending,
  // the receipt and the note's file.
  GravarArquivo(Home() + "nota12.txt", NotaTXT(12));
  const std::string assinc = SemVariaveis(Pedir(*c, "NFE.CriarEnviarNFeSEFAZ(" + Home() + "nota12.txt,5,0,0)"));
  EXPECT_TRUE(assinc.starts_with("OK: " + Home() + "salvos/")) << assinc;
  // The time of the batch's receipt, which the answer gives beside infRec.
  EXPECT_NE(assinc.find("[Envio]\r\nCStat=103\r\nCUF=35\r\nDhRecbto=<hora>\r\n"), std::string::npos) << assinc;
  EXPECT_NE(assinc.find("[Retorno]\r\nCStat=104\r\n"), std::string::npos) << assinc;
  EXPECT_NE(assinc.find("[NFe_Arq12]\r\nArquivo="), std::string::npos) << assinc;

  // From INI, sent synchronously.
  const std::string b = criar(13);
  iniDe(b, Home() + "nota13.ini");
  const std::string doIni = SemVariaveis(Pedir(*c, "NFE.CriarEnviarNFe(" + Home() + "nota13.ini,0,0,1)"));
  EXPECT_TRUE(doIni.starts_with("OK: " + b + "\r\n\r\n[Envio]\r\nCStat=100\r\n")) << doIni;
  EXPECT_NE(doIni.find("XMotivo=Autorizado o uso da NF-e\r\n"), std::string::npos) << doIni;

  // A batch of two, one from TXT and one from INI, the name trimmed.
  GravarArquivo(Home() + "nota14.txt", NotaTXT(14));
  const std::string l1 = Pedir(*c, "NFE.AdicionarNFeSEFAZ(" + Home() + "nota14.txt, 7 )");
  ASSERT_TRUE(std::regex_match(l1, std::regex("OK: " + Home() + "Lotes/Lote7/35\\d{42}-nfe\\.xml\x03"))) << l1;
  EXPECT_TRUE(AssinaturaConfere(l1.substr(4, l1.size() - 5)));
  iniDe(criar(15), Home() + "nota15.ini");
  const std::string l2 = Pedir(*c, "NFE.AdicionarNFe(" + Home() + "nota15.ini,7)");
  ASSERT_TRUE(std::regex_match(l2, std::regex("OK: " + Home() + "Lotes/Lote7/35\\d{42}-nfe\\.xml\x03"))) << l2;
  const size_t antes = servidor.Pedidos().size();
  const std::string lote = SemVariaveis(Pedir(*c, "NFE.EnviarLoteNFe(7)"));
  EXPECT_TRUE(lote.starts_with("OK: \r\n[Envio]\r\nCStat=103\r\nCUF=35\r\nDhRecbto=<hora>\r\n")) << lote;
  // Each authorised note is filed anew under the notes' folder.
  const std::string notas = Home() + "Arqs/71780456000160/NFe/201502/NFe/";
  for (const std::string& l : {l1, l2}) {
    const std::string k = chaveDe(l.substr(4, l.size() - 5));
    const std::string n = std::to_string(std::stoi(k.substr(25, 9)));
    EXPECT_NE(lote.find("[NFe_Arq" + n + "]\r\nArquivo=" + notas + k + "-nfe.xml\r\n"), std::string::npos) << lote;
    EXPECT_NE(lote.find("[NFe" + n + "]\r\nId=ID<n>\r\nNomeArq=\r\n"), std::string::npos) << lote;
  }
  EXPECT_NE(lote.find("\r\n[Retorno]\r\nCStat=104\r\nCUF=35\r\n"), std::string::npos) << lote;
  // One sending and one receipt query for the batch.
  EXPECT_EQ(servidor.Pedidos().size() - antes, 2u);
  for (const auto& p : servidor.Pedidos()) EXPECT_TRUE(p["valido"].get<bool>()) << p.dump();
}

// The accountant of the monitor's configuration is authorised in the note
// made from INI text before its XML is written: in the unsigned file, in
// the signed file and in the note the authority receives, once each.
TEST_F(NFeCriacao, AccountantAuthorisedInTheNoteMadeFromINI) {
  auto c = Iniciar("[NFe]\r\nCNPJContador=11.222.333/0001-81\r\n");
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  GravarArquivo(Home() + "nota.txt", NotaTXT(51));
  const std::string r = Pedir(*c, "NFE.CriarNFeSEFAZ(" + Home() + "nota.txt)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  const std::string doTXT = r.substr(4, r.size() - 5);
  // The TXT road adds no accountant.
  EXPECT_EQ(LerArquivo(doTXT).find("11222333000181"), std::string::npos);
  const std::string ini = Pedir(*c, "NFE.GerarIniNFe(" + doTXT + ")");
  ASSERT_TRUE(ini.starts_with("OK: \r\n[")) << ini;
  GravarArquivo(Home() + "nota.ini", ini.substr(6, ini.size() - 7));

  const std::string autorizado =
      "<autXML><CPF>00431733813</CPF></autXML><autXML><CNPJ>11222333000181</CNPJ></autXML><det nItem=\"1\">";
  auto vezes = [](const std::string& texto, const std::string& trecho) {
    size_t n = 0;
    for (size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
    return n;
  };
  const std::string semAssinar = Pedir(*c, "NFE.CriarNFe(" + Home() + "nota.ini,0,0)");
  ASSERT_TRUE(semAssinar.starts_with("OK: ")) << semAssinar;
  const std::string arquivo = semAssinar.substr(4, semAssinar.size() - 5);
  EXPECT_EQ(vezes(LerArquivo(arquivo), autorizado), 1u) << LerArquivo(arquivo);
  EXPECT_EQ(vezes(LerArquivo(arquivo), "11222333000181"), 1u);

  const std::string assinada = Pedir(*c, "NFE.CriarNFe(" + Home() + "nota.ini)");
  EXPECT_EQ(assinada, semAssinar);
  EXPECT_EQ(vezes(LerArquivo(arquivo), autorizado), 1u) << LerArquivo(arquivo);
  EXPECT_TRUE(AssinaturaConfere(arquivo)) << LerArquivo(arquivo);
  EXPECT_TRUE(EsquemaAceita(arquivo)) << LerArquivo(arquivo);

  const std::string enviada = Pedir(*c, "NFE.CriarEnviarNFe(" + Home() + "nota.ini,0,0,1)");
  EXPECT_NE(enviada.find("XMotivo=Autorizado o uso da NF-e\r\n"), std::string::npos) << enviada;
  ASSERT_EQ(servidor.Pedidos().size(), 1u);
  EXPECT_TRUE(servidor.Pedidos()[0]["valido"].get<bool>()) << servidor.Pedidos()[0].dump();
  const std::string k = std::filesystem::path(arquivo).filename().string().substr(0, 44);
  const std::string autorizada = LerArquivo(Home() + "Arqs/71780456000160/NFe/201502/NFe/" + k + "-nfe.xml");
  EXPECT_EQ(vezes(autorizada, autorizado), 1u) << autorizada;
}

// The program's version, and the certificate's CNPJ where ICP-Brasil puts
// it (an other name of the alternative names).
TEST_F(NFeCriacao, VersionAndTheCertificatesCNPJ) {
  const std::string pasta = Home() + "cert/";
  std::filesystem::create_directories(pasta);
  ASSERT_EQ(Executar("cd '" + pasta + "' && openssl req -x509 -newkey rsa:2048 -nodes -keyout k.pem -out c.pem -days 2 "
                     "-subj '/CN=EMPRESA TESTE' -addext 'subjectAltName=otherName:2.16.76.1.3.3;OCTETSTRING:11222333000181' "
                     "&& openssl pkcs12 -export -inkey k.pem -in c.pem -out c.pfx -passout pass:teste"),
            0);
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string cmake = LerArquivo(std::string(VERO_SOURCE_DIR) + "/CMakeLists.txt");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(cmake, m, std::regex(R"(project\(\s*VeroRevaruz\s+VERSION\s+([0-9.]+))")));
  EXPECT_EQ(Pedir(*c, "NFE.Versao"), "OK: " + m[1].str() + "\x03");
  ASSERT_EQ(Certificado(*c, pasta + "c.pfx", "teste"), "OK: \x03");
  EXPECT_EQ(Pedir(*c, "NFE.CNPJCertificado"), "OK: 11222333000181\x03");
  // The shared test certificate carries its number in an extension of its
  // own and in a CN without ":", where ICP-Brasil certificates do not.
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  EXPECT_EQ(Pedir(*c, "NFE.CNPJCertificado"), "OK: \x03");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
