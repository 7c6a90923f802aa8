// The CT-e document list: the INI fixtures signed, validated against their
// layout and modal schemas, verified by xmlsec1, saved, loaded again and
// verified again; the split of a text into documents, file names, the
// validation texts and the model following the document.

#include <gtest/gtest.h>

#include "documents/cte/ViriZIrConhecimentos.h"
#include "documents/cte/ViriZIrDACTEClass.h"
#include "documents/tests/cte/ComponenteCTeTeste.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::cte {
namespace {

using testes::ComponenteCTeAssinado;
using testes::kIniCTe;
using vero::testsupport::ReadWholeFile;

// The tests write this CNPJ over the issuer's in the INI data before signing, because the
// certificate belongs to it.
constexpr const char* cCNPJCertificado = "06157250000116";

// Runs f and gives back the message of its exception, or the marker text when it ends normally, so
// one comparison covers both the failure and its wording.
std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nothing raised)";
}

// The same document, whatever declaration and final line break the text
// got on the way.
::testing::AssertionResult Mesmo(const std::string& A, const std::string& B) {
  // Only the declaration and the outer blanks are ignored. A difference inside the document, even
  // one of spacing, still counts, as it would for a signature.
  auto limpo = [](const std::string& t) {
    return vero::rtl::Trim(vero::foundation::RemoverDeclaracaoXML(t));
  };
  if (limpo(A) == limpo(B)) return ::testing::AssertionSuccess();
  const std::string a = limpo(A), b = limpo(B);
  // Counts the characters both texts share. If one text is the start of the other, i ends at the
  // shorter length and that side prints as empty.
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return ::testing::AssertionFailure() << "differ at " << i << ": [" << a.substr(i, 80) << "] vs [" << b.substr(i, 80)
                                       << "]";
}

// One case of the round trip. The model number is what the configuration must report after the INI
// is loaded; the simplified CT-e has its own element but still reports 57.
struct FixtureIni {
  const char* arquivo;
  const char* elemento;  // the document element and what xmlsec1 verifies
  int modelo;
};

class ConhecimentosIni : public ComponenteCTeAssinado, public ::testing::WithParamInterface<FixtureIni> {};

// Takes a document through its whole life: load, sign, validate, save, then load into a second
// component and check again. Later steps use the results of earlier ones, so the loads and the
// save are asserted and stop the test when they fail.
TEST_P(ConhecimentosIni, AssinadoValidadoGravadoERelido) {
  const FixtureIni& f = GetParam();
  TConhecimentos& lista = cte.Conhecimentos();
  ASSERT_TRUE(lista.LoadFromIni(ReadWholeFile(kIniCTe + f.arquivo)));
  // Nothing set the model before, so it is loading the INI that moves the configuration to the
  // model of the document.
  EXPECT_EQ(cte.Configuracoes().Geral().ModeloDFCodigo(), f.modelo);
  Conhecimento& c = lista.Items(0);
  // Signed under the test certificate's CNPJ (the key follows it).
  c.CTe().emit.CNPJ = cCNPJCertificado;
  // The CNPJ must be changed before this call: signing settles the key and the signature, and a
  // later change would not be in the signed text.
  c.Assinar();
  EXPECT_EQ(c.Alertas(), "");
  ASSERT_NO_THROW(c.Validar()) << c.ErroValidacaoCompleto();
  EXPECT_EQ(Xmlsec(c.XMLAssinado(), "infCte"), "");
  // The address stands inside a CDATA section, so its ampersand appears as it is and not as an
  // entity. The key in it must be the one the document got on signing.
  EXPECT_NE(c.XMLAssinado().find("<qrCodCTe><![CDATA[http://127.0.0.1/cte/qrCode?chCTe=" + c.NumID() + "&tpAmb=2]]>"),
            std::string::npos)
      << c.XMLAssinado();
  ASSERT_EQ(c.NumID().size(), 44u);

  // Saving the list also records the path in each document, which the next check and the reload
  // below depend on.
  ASSERT_TRUE(lista.GravarXML(pasta.Path("gravados") + "/"));
  EXPECT_EQ(c.NomeArq(), pasta.Path("gravados") + "/" + c.NumID() + "-cte.xml");

  // A second component has none of the first one's data, so whatever it reports must have come
  // from the file.
  TViriZIr outro;
  Configurar(outro);
  ASSERT_TRUE(outro.Conhecimentos().LoadFromFile(c.NomeArq()));
  ASSERT_EQ(outro.Conhecimentos().Count(), 1);
  Conhecimento& relido = outro.Conhecimentos().Items(0);
  EXPECT_EQ(relido.NomeArq(), c.NomeArq());
  EXPECT_EQ(relido.NumID(), c.NumID());
  EXPECT_TRUE(Mesmo(relido.XMLAssinado(), c.XMLAssinado()));
  EXPECT_NO_THROW(relido.Validar()) << relido.ErroValidacaoCompleto();
  EXPECT_EQ(Xmlsec(relido.XMLAssinado(), "infCte"), "");
  // An equal digest shows that the signature was also read back into the document's fields, not
  // just kept in the text.
  EXPECT_EQ(relido.CTe().Signature.DigestValue, c.CTe().Signature.DigestValue);
}

// Covers each modal on its own, the complement and the substitute, and one document each for the
// simplified, OS and GTVe layouts, which have their own root elements.
INSTANTIATE_TEST_SUITE_P(Fixtures, ConhecimentosIni,
                         ::testing::Values(FixtureIni{"rodoviario.ini", "CTe", 57},
                                           FixtureIni{"rodoviario-ibscbs.ini", "CTe", 57},
                                           FixtureIni{"aereo.ini", "CTe", 57},
                                           FixtureIni{"aquaviario.ini", "CTe", 57},
                                           FixtureIni{"ferroviario.ini", "CTe", 57},
                                           FixtureIni{"dutoviario.ini", "CTe", 57},
                                           FixtureIni{"complemento.ini", "CTe", 57},
                                           FixtureIni{"substituto.ini", "CTe", 57},
                                           FixtureIni{"simplificado.ini", "CTeSimp", 57},
                                           FixtureIni{"cteos.ini", "CTeOS", 67},
                                           FixtureIni{"gtve.ini", "GTVe", 64}),
                         [](const auto& info) {
                           // Googletest accepts only letters, digits and underscores in these
                           // names, so the extension is cut and hyphens are replaced:
                           // rodoviario-ibscbs.ini becomes rodoviario_ibscbs.
                           std::string n = info.param.arquivo;
                           n = n.substr(0, n.find('.'));
                           for (char& ch : n)
                             if (ch == '-') ch = '_';
                           return n;
                         });

TEST_F(ComponenteCTeAssinado, IniDeCTeOSMudaOModeloDoComponente) {
  ASSERT_TRUE(cte.Conhecimentos().LoadFromIni(ReadWholeFile(kIniCTe + "cteos.ini")));
  EXPECT_EQ(cte.Configuracoes().Geral().ModeloDF(), TModeloCTe::moCTeOS);
  EXPECT_EQ(cte.Configuracoes().Geral().ModeloDFCodigo(), 67);
  // The second load follows the first without a reset, so the model must track the last document
  // loaded and not stay at CT-e OS.
  ASSERT_TRUE(cte.Conhecimentos().LoadFromIni(ReadWholeFile(kIniCTe + "simplificado.ini")));
  EXPECT_EQ(cte.Configuracoes().Geral().ModeloDF(), TModeloCTe::moCTeSimp);
}

TEST_F(ComponenteCTeAssinado, FalhaDeEsquemaComESemOTextoDoValidador) {
  ASSERT_TRUE(cte.Conhecimentos().LoadFromIni(ReadWholeFile(kIniCTe + "rodoviario.ini")));
  Conhecimento& c = cte.Conhecimentos().Items(0);
  c.CTe().emit.CNPJ = cCNPJCertificado;
  c.Assinar();
  std::string xml = c.XMLAssinado();
  const size_t p = xml.find("<natOp>");
  // Removes the whole natOp element. The 8 is the length of its closing tag, so the erased range
  // runs from the opening bracket to the end of that tag.
  xml.erase(p, xml.find("</natOp>") + 8 - p);
  // Putting the altered text back makes Validar check it as it stands, without signing again.
  c.SetXMLOriginal(xml);

  cte.Configuracoes().Geral().SetExibirErroSchema(false);
  // With the validator's text switched off, the message holds just the fixed phrase and the
  // document number, 123.
  const std::string curto = Erro([&] { c.Validar(); });
  EXPECT_EQ(curto, "Falha na validação dos dados do Conhecimento: 123\r\n");
  EXPECT_EQ(c.ErroValidacao(), curto);
  cte.Configuracoes().Geral().SetExibirErroSchema(true);
  const std::string longo = Erro([&] { c.Validar(); });
  // A search limited to position 0 tests for a prefix: the long message must be the short one,
  // another line break and then the validator's own text, which names the removed element.
  EXPECT_EQ(longo.rfind(curto + "\r\n", 0), 0u) << longo;
  EXPECT_NE(longo.find("natOp"), std::string::npos) << longo;
  EXPECT_EQ(c.ErroValidacaoCompleto(), longo);
}

TEST_F(ComponenteCTeAssinado, ModalInvalidoFalhaAntesDoDocumento) {
  ASSERT_TRUE(cte.Conhecimentos().LoadFromIni(ReadWholeFile(kIniCTe + "rodoviario.ini")));
  Conhecimento& c = cte.Conhecimentos().Items(0);
  c.CTe().emit.CNPJ = cCNPJCertificado;
  c.Assinar();
  std::string xml = c.XMLAssinado();
  const size_t p = xml.find("<RNTRC>");
  // The position must be valid before it is used, because inserting at npos would throw and hide
  // the real result.
  ASSERT_NE(p, std::string::npos);
  xml.insert(p, "<naoExiste>1</naoExiste>");
  c.SetXMLOriginal(xml);
  cte.Configuracoes().Geral().SetExibirErroSchema(false);
  // The message speaks of the modal and not of the document data, which shows that the modal part
  // is checked first and stops the validation.
  EXPECT_EQ(Erro([&] { c.Validar(); }), "Falha na validação do Modal do Conhecimento: 123\r\n");
}

TEST_F(ComponenteCTeAssinado, EnviarAssinaValidaEEntregaAoServico) {
  ASSERT_TRUE(cte.Conhecimentos().LoadFromIni(ReadWholeFile(kIniCTe + "rodoviario.ini")));
  cte.Conhecimentos().Items(0).CTe().emit.CNPJ = cCNPJCertificado;
  // The test never calls Assinar itself, so a signed text at the end proves that Enviar signed the
  // document on the way to the service.
  EXPECT_TRUE(cte.Enviar("9", false, true));
  EXPECT_EQ(servicos->chamadas, (std::vector<std::string>{"LimparEnvio", "Envia 9 sincrono"}));
  EXPECT_FALSE(cte.Conhecimentos().Items(0).XMLAssinado().empty());
}

// Records which documents the component printed.
class DACTEQueConta : public TViriZIrDACTEClass {
 public:
  // Keeps the number of each document printed. A null argument is kept as 0, so a print call
  // without a document can be told apart from a print of one.
  void ImprimirDACTE(const TCTe* ACTe) override { impressos.push_back(ACTe == nullptr ? 0 : ACTe->ide.nCT); }
  std::vector<int> impressos;
};

TEST_F(ComponenteCTeAssinado, EnviarImprimeSoOsConfirmados) {
  for (const char* arquivo : {"rodoviario.ini", "aereo.ini"}) {
    ASSERT_TRUE(cte.Conhecimentos().LoadFromIni(ReadWholeFile(kIniCTe + arquivo)));
    // Each load appends to the list, so the document just read is the last one.
    cte.Conhecimentos().Items(cte.Conhecimentos().Count() - 1).CTe().emit.CNPJ = cCNPJCertificado;
  }
  // Gives the second document a number of its own, so the list of printed numbers shows which one
  // came out.
  cte.Conhecimentos().Items(1).CTe().ide.nCT = 124;
  DACTEQueConta dacte;
  cte.SetDACTE(&dacte);
  // This runs while the fake service handles the sending and plays the authority's answer: the
  // first document gets 204, the second 100. The status must be set here because Enviar decides
  // what to print only after the call returns.
  servicos->aoEnviar = [&] {
    cte.Conhecimentos().Items(0).CTe().procCTe.cStat = 204;
    cte.Conhecimentos().Items(1).CTe().procCTe.cStat = 100;
  };
  EXPECT_TRUE(cte.Enviar(5, true, false));
  EXPECT_EQ(servicos->chamadas, (std::vector<std::string>{"LimparEnvio", "Envia 5 lote"}));
  EXPECT_EQ(dacte.impressos, std::vector<int>{124});
  dacte.impressos.clear();
  // The second document is confirmed again, yet nothing is printed, because the print argument is
  // false.
  EXPECT_TRUE(cte.Enviar(6, false, false));
  EXPECT_TRUE(dacte.impressos.empty());
}

TEST_F(ComponenteCTeAssinado, LoteDeCinquentaEAceito) {
  const std::string ini = ReadWholeFile(kIniCTe + "rodoviario.ini");
  // Fifty is the largest batch allowed. The numbers 1000 to 1049 give each document a different
  // key.
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(cte.Conhecimentos().LoadFromIni(ini));
    TCTe& c = cte.Conhecimentos().Items(i).CTe();
    c.emit.CNPJ = cCNPJCertificado;
    c.ide.nCT = 1000 + i;
  }
  EXPECT_TRUE(cte.Enviar("50", false, false));
  EXPECT_EQ(servicos->chamadas, (std::vector<std::string>{"LimparEnvio", "Envia 50 lote"}));
  // In the key the number comes after 2 + 4 + 14 + 2 + 3 = 25 digits and fills nine. The last
  // document has 1000 + 49, so 000001049.
  EXPECT_EQ(cte.Conhecimentos().Items(49).NumID().substr(25, 9), "000001049");
}

TEST_F(ComponenteCTeAssinado, AssinadoEGravadoSoQuandoPedido) {
  cte.Configuracoes().Geral().SetSalvar(true);
  cte.Configuracoes().Arquivos().SetPathCTe(pasta.Path("ctes"));
  ASSERT_TRUE(cte.Conhecimentos().LoadFromIni(ReadWholeFile(kIniCTe + "rodoviario.ini")));
  Conhecimento& c = cte.Conhecimentos().Items(0);
  c.CTe().emit.CNPJ = cCNPJCertificado;
  c.Assinar();
  // The file name comes from the key, so it is worked out after signing, when the key already
  // reflects the new CNPJ.
  const std::string arquivo = c.CalcularNomeArquivoCompleto();
  ASSERT_TRUE(vero::rtl::FileExists(arquivo)) << arquivo;
  EXPECT_TRUE(Mesmo(ReadWholeFile(arquivo), c.XMLAssinado()));
  // The name stays unset: saving is not loading.
  EXPECT_EQ(c.NomeArq(), "");
  // The first file has to go before the second signing, otherwise it would still be there and the
  // last check could not tell whether a new one was written.
  vero::rtl::DeleteFile(arquivo);
  cte.Configuracoes().Arquivos().SetSalvarApenasCTeProcessados(true);
  c.Assinar();
  EXPECT_FALSE(vero::rtl::FileExists(arquivo));
}

TEST_F(ComponenteCTeAssinado, CTeOSVaiPeloServicoProprioSemLote) {
  ASSERT_TRUE(cte.Conhecimentos().LoadFromIni(ReadWholeFile(kIniCTe + "cteos.ini")));
  cte.Conhecimentos().Items(0).CTe().emit.CNPJ = cCNPJCertificado;
  EXPECT_TRUE(cte.Enviar("8", false, true));
  // The OS document takes a different call from the ordinary CT-e, and the log carries neither the
  // synchronous nor the batch mark.
  EXPECT_EQ(servicos->chamadas, (std::vector<std::string>{"LimparEnvio", "EnviaOS 8"}));
}

TEST_F(ComponenteCTeAssinado, EmailSemComponenteDeEmail) {
  ASSERT_TRUE(cte.Conhecimentos().LoadFromIni(ReadWholeFile(kIniCTe + "rodoviario.ini")));
  EXPECT_EQ(Erro([&] { cte.Conhecimentos().Items(0).EnviarEmail("a@b.c", "CT-e", nullptr, false); }),
            "Componente VozuMail não associado");
  std::vector<TStatusCTe> vistos;
  // Collects each status as it is announced, so the test sees the path the component took and not
  // just where it ended.
  cte.OnStatusChange = [&](vero::rtl::TComponent*) { vistos.push_back(cte.Status()); };
  // Only the fact that something was raised matters here; the wording is checked above, on the
  // document's own method.
  EXPECT_NE(Erro([&] { cte.EnviarEmail("a@b.c", "CT-e"); }), "(nothing raised)");
  // Back to idle also after the failure.
  EXPECT_EQ(vistos, (std::vector<TStatusCTe>{TStatusCTe::stCTeEmail, TStatusCTe::stCTeOcioso}));
}

TEST_F(ComponenteCTeAssinado, QRCodeEmFSDAAssinaAChave) {
  TCTe c;
  testes::Preencher(c);
  c.infCte.Id = "CTe35240106157250000116570010000001235123456780";
  // The address for normal emission is kept as the reference: under FS-DA the same address must
  // come first, with the signature added at its end.
  const std::string normal = cte.ObterURLQRCode(c);
  EXPECT_EQ(normal, "http://127.0.0.1/cte/qrCode?chCTe=35240106157250000116570010000001235123456780&tpAmb=2");
  c.ide.tpEmis = VozuDFeConversao::TVozuTipoEmissao::teFSDA;
  const std::string url = cte.ObterURLQRCode(c);
  const size_t p = url.find("&sign=");
  ASSERT_NE(p, std::string::npos) << url;
  EXPECT_EQ(url.substr(0, p), normal);

  // The signature covers the 44 digits of the key alone, so the file must hold exactly those; a
  // single extra character would make the verification fail.
  pasta.Write("chave.txt", "35240106157250000116570010000001235123456780");
  // The 6 skips the text &sign= and leaves only the base64 value.
  pasta.Write("sign.b64", url.substr(p + 6) + "\n");
  pasta.Must("openssl base64 -d -A -in sign.b64 -out sign.bin && openssl x509 -in '" + CertificadoPEM() +
             "' -pubkey -noout > pub.pem");
  // This step uses Run and not Must, because the exit code is the result under test: openssl
  // returns 0 only when the signature matches the certificate's public key.
  const auto r = pasta.Run("openssl dgst -sha1 -verify pub.pem -signature sign.bin chave.txt 2>&1");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

// ---- splitting a text into documents ----

class DivisaoDoTexto : public ComponenteCTeAssinado {
 protected:
  // A bare document of a kind, made from its fixture and signed.
  std::string Documento(const char* AArquivo) {
    // A separate component does the work, so the list under test stays empty. The declaration is
    // removed at the end, since several documents are joined into one text and it may only stand
    // at the start.
    TViriZIr fonte;
    Configurar(fonte);
    fonte.Conhecimentos().LoadFromIni(ReadWholeFile(kIniCTe + AArquivo));
    Conhecimento& c = fonte.Conhecimentos().Items(0);
    c.CTe().emit.CNPJ = cCNPJCertificado;
    c.Assinar();
    return vero::foundation::RemoverDeclaracaoXML(c.XMLAssinado());
  }
};

TEST_F(DivisaoDoTexto, DoisDocumentosEUmProcessado) {
  const std::string um = Documento("rodoviario.ini");
  const std::string dois = Documento("aereo.ini");
  TConhecimentos& lista = cte.Conhecimentos();
  ASSERT_TRUE(lista.LoadFromString(um + "\n" + dois));
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_TRUE(Mesmo(lista.Items(0).XMLOriginal(), um));
  EXPECT_TRUE(Mesmo(lista.Items(1).XMLOriginal(), dois));

  // The wrapper is built from the first document and its key, so this must happen before the list
  // is cleared below.
  const std::string proc = "<cteProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\">" + um +
                           "<protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP-CTe</verAplic><chCTe>" +
                           lista.Items(0).NumID() +
                           "</chCTe><dhRecbto>2024-01-15T10:31:00-03:00</dhRecbto><nProt>135240000000001</nProt>"
                           "<digVal>AAAA</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo>"
                           "</infProt></protCTe></cteProc>";
  lista.Clear();
  ASSERT_TRUE(lista.LoadFromString(proc));
  ASSERT_EQ(lista.Count(), 1);
  EXPECT_TRUE(lista.Items(0).Confirmado());
  EXPECT_EQ(lista.Items(0).CTe().procCTe.nProt, "135240000000001");
  // The kept text is the whole wrapper with the protocol, not just the CT-e inside it.
  EXPECT_TRUE(Mesmo(lista.Items(0).XMLOriginal(), proc));
}

TEST_F(DivisaoDoTexto, GTVeESimplificadoCadaUmComSeuFecho) {
  const std::string gtve = Documento("gtve.ini");
  const std::string simp = Documento("simplificado.ini");
  // The two GTVe stand back to back with nothing between them, so the split can rely only on the
  // closing tag of that kind.
  ASSERT_TRUE(cte.Conhecimentos().LoadFromString(gtve + gtve));
  EXPECT_EQ(cte.Conhecimentos().Count(), 2);
  EXPECT_TRUE(Mesmo(cte.Conhecimentos().Items(1).XMLOriginal(), gtve));
  cte.Conhecimentos().Clear();
  ASSERT_TRUE(cte.Conhecimentos().LoadFromString(simp));
  ASSERT_EQ(cte.Conhecimentos().Count(), 1);
  EXPECT_EQ(cte.Conhecimentos().Items(0).CTe().ide.tpCTe, vkteConversaoCTe::TvkteTipoCTe::tcCTeSimp);
}

TEST_F(DivisaoDoTexto, TextoSemDocumentoNaoAcrescentaNada) {
  EXPECT_FALSE(cte.Conhecimentos().LoadFromString("<nada/>"));
  cte.Conhecimentos().Add();
  // The result tells whether the list holds anything, not whether this text added something: the
  // same text gives false on an empty list and true after the Add, and the count stays at 1.
  EXPECT_TRUE(cte.Conhecimentos().LoadFromString("<nada/>"));
  EXPECT_EQ(cte.Conhecimentos().Count(), 1);
}

// ---- file names ----

TEST_F(ComponenteCTeAssinado, NomesDeArquivo) {
  Conhecimento& c = cte.Conhecimentos().Add();
  // A new document has no Id, and the file name is built from it, so the call must fail instead of
  // giving a name without a key.
  EXPECT_EQ(Erro([&] { c.CalcularNomeArquivo(); }), "ID Inválido. Impossível Salvar XML");
  c.CTe().infCte.Id = "CTe35240106157250000116570010000001235123456780";
  EXPECT_EQ(c.CalcularNomeArquivo(), "35240106157250000116570010000001235123456780-cte.xml");
  // A name that already has a folder is kept and the folder argument is ignored; a bare name is
  // joined to that folder.
  EXPECT_EQ(c.CalcularNomeArquivoCompleto("/outra/x.xml", "/ignorada"), "/outra/x.xml");
  EXPECT_EQ(c.CalcularNomeArquivoCompleto("x.xml", "/dada"), "/dada/x.xml");
}

}  // namespace
}  // namespace vero::documents::cte
