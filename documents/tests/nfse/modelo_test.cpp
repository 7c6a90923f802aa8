/*
 * Pins down the behaviour of the service-invoice document model without any provider or server. A
 * fresh TNFSe is checked for its defaults, then a filled one for what Clear resets and what it
 * leaves, then its lists for ownership and indexing, and last the link builder. LinkNFSe takes a
 * parameter record, picks a template by environment, completes the record's empty fields from the
 * document and replaces the placeholders. Since it writes into that record, the table tests build
 * a new one for each case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/nfse/VozuNFSeXClass.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse {
namespace {

// ======== defaults of a fresh document ========

TEST(NFSeModelo, DocumentoNovo) {
  TNFSe nota;
  EXPECT_EQ(nota.NaturezaOperacao, TnfseNaturezaOperacao::no1);
  // The number is pinned as well as the name, because a value-initialised enum would give 0 and so
  // a different nature of operation.
  EXPECT_EQ(static_cast<int>(nota.NaturezaOperacao), 1);  // the second value, not the first
  EXPECT_EQ(nota.EmpreitadaGlobal, TEmpreitadaGlobal::EgOutros);
  EXPECT_EQ(nota.OptanteSimplesNacional, TnfseSimNao::snNao);
  EXPECT_EQ(nota.OptanteMEISimei, TnfseSimNao::snNao);
  EXPECT_EQ(nota.IncentivadorCultural, TnfseSimNao::snNao);
  EXPECT_EQ(nota.Tomador.TomadorExterior, TnfseSimNao::snNao);
  // Differs from TomadorExterior just above: updating the customer is on unless the caller turns
  // it off.
  EXPECT_EQ(nota.Tomador.AtualizaTomador, TnfseSimNao::snSim);
  // The flags that are left at the first value are "yes".
  EXPECT_EQ(nota.Producao, TnfseSimNao::snSim);
  EXPECT_EQ(nota.DeducaoMateriais, TnfseSimNao::snSim);
  EXPECT_EQ(nota.infAdicAT, TnfseSimNao::snSim);
  EXPECT_EQ(nota.Transacao, TnfseSimNao::snSim);
  EXPECT_EQ(nota.OptanteSN, TOptanteSN::osnNaoOptante);
  EXPECT_EQ(nota.RegimeApuracaoSN, TRegimeApuracaoSN::raFederaisMunicipalpeloSN);
  EXPECT_EQ(nota.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retNenhum);
  EXPECT_EQ(nota.Canhoto, TnfseCanhoto::tcNenhum);
  EXPECT_EQ(nota.Intermediario.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_EQ(nota.infNFSe.cLocIncid, 0);
  EXPECT_EQ(nota.NfseCancelamento.DataHora, 0);

  // The four lists read through a call can be replaced as a whole by a setter; the others are
  // plain members of their groups. Either kind is usable, and empty, from the start.
  EXPECT_EQ(nota.Quartos().Count(), 0);
  EXPECT_EQ(nota.Despesa().Count(), 0);
  EXPECT_EQ(nota.email().Count(), 0);
  EXPECT_EQ(nota.Genericos().Count(), 0);
  EXPECT_EQ(nota.CondicaoPagamento.Parcelas.Count(), 0);
  EXPECT_EQ(nota.Servico.ItemServico.Count(), 0);
  EXPECT_EQ(nota.Servico.Deducao.Count(), 0);
  EXPECT_EQ(nota.Servico.Imposto.Count(), 0);
  EXPECT_EQ(nota.Servico.Valores.DocDeducao.Count(), 0);
  EXPECT_EQ(nota.Servico.infoCompl.gItemPed.Count(), 0);
}

TEST(NFSeModelo, ServicoEItemTemRetencaoDiferente) {
  TNFSe nota;
  const TValores& valores = nota.Servico.Valores;
  // The default of the service as a whole is 1, while an item added to the same service starts at
  // 0, checked further down. Code that adds an item and does not set ISSRetido therefore gets the
  // opposite meaning from the service's own value.
  EXPECT_EQ(static_cast<int>(valores.IssRetido), 1);  // not withheld
  EXPECT_EQ(valores.tpRetPisCofins, TtpRetPisCofins::trpcNaoRetido);
  EXPECT_EQ(static_cast<int>(valores.tpRetPisCofins), 2);
  EXPECT_EQ(valores.CSTPis, TCSTPis::cstPisVazio);
  EXPECT_EQ(valores.tribMun.tpBM, TtpBM::tbNenhum);
  // "None" is not the zero value here but 4, so zeroing the memory of this group would not give
  // the same result as constructing it.
  EXPECT_EQ(static_cast<int>(valores.tribMun.tpBM), 4);
  EXPECT_EQ(valores.tribMun.tpSusp, TtpSusp::tsNenhum);
  EXPECT_EQ(valores.tribMun.tpImunidade, TtpImunidade::timNenhum);
  EXPECT_EQ(valores.totTrib.indTotTrib, TindTotTrib::indSim);
  EXPECT_EQ(valores.RetidoPis, TnfseSimNao::snSim);
  EXPECT_EQ(nota.Servico.Operacao, TOperacao::toSemDeducao);
  EXPECT_EQ(nota.Servico.LocalPrestacao, TLocalPrestacao::lpMunicipio);
  EXPECT_EQ(nota.Servico.ExigibilidadeISS, TnfseExigibilidadeISS::exiExigivel);
  EXPECT_FALSE(nota.Servico.PrestadoEmViasPublicas);

  TItemServicoCollectionItem* item = nota.Servico.ItemServico.New();
  // The unit is the one text with a preset value; the service code beside it starts empty.
  EXPECT_EQ(item->Unidade, "UN");
  EXPECT_EQ(item->CodServico, "");
  EXPECT_EQ(item->Quantidade, 0);
  EXPECT_EQ(static_cast<int>(item->ISSRetido), 0);  // withheld
  EXPECT_EQ(item->Tributavel, TnfseSimNao::snSim);
  EXPECT_EQ(item->RetidoCSLL, TnfseSimNao::snSim);
}

TEST(NFSeModelo, GruposIBSCBSNovos) {
  TNFSe nota;
  // The enums start at their explicit "none" value, so an unset group can be told from one where a
  // real code was chosen. The numeric fields have no such mark and start at 0.
  EXPECT_EQ(nota.IBSCBS.valores.trib.gIBSCBS.CST, TCSTIBSCBS::cstNenhum);
  EXPECT_EQ(nota.IBSCBS.valores.trib.gIBSCBS.gTribRegular.CSTReg, TCSTIBSCBS::cstNenhum);
  EXPECT_EQ(nota.IBSCBS.valores.trib.gIBSCBS.cCredPres, TcCredPres::cpNenhum);
  EXPECT_EQ(nota.IBSCBS.tpEnteGov, TtpEnteGov::tcgNenhum);
  EXPECT_EQ(nota.IBSCBS.gRefNFSe.Count(), 0);
  EXPECT_EQ(nota.IBSCBS.valores.gReeRepRes.documentos.Count(), 0);
  EXPECT_EQ(nota.IBSCBS.valores.Cbs, 0);
  EXPECT_EQ(nota.infNFSe.IBSCBS.cLocalidadeIncid, 0);
  EXPECT_EQ(nota.infNFSe.IBSCBS.valores.fed.pCBS, 0);

  // A document of the list carries its four groups, filled or not.
  TdocumentosCollectionItem* doc = nota.IBSCBS.valores.gReeRepRes.documentos.New();
  // Only one of the four groups is filled; the other three can be read at once without being
  // created first.
  doc->docOutro.nDoc = "77";
  // An untouched group already holds a valid key type, so this field cannot tell whether the group
  // was filled.
  EXPECT_EQ(doc->dFeNacional.tipoChaveDFe, TtipoChaveDFe::tcNFSe);
  EXPECT_EQ(doc->docFiscalOutro.cMunDocFiscal, 0);
  EXPECT_EQ(doc->fornec.CNPJCPF, "");
  // Read back through the list to show that New returned the stored element and not a copy.
  EXPECT_EQ(nota.IBSCBS.valores.gReeRepRes.documentos.Items(0)->docOutro.nDoc, "77");
}

// ======== Clear ========

TEST(NFSeModelo, ClearRepoeIdentificacaoEEsvaziaAsSeteListas) {
  // Each field that is checked as reset first gets a value other than its default, since otherwise
  // a reset that did nothing would pass. A field newly added to Clear needs both a value here and
  // a check below.
  TNFSe nota;
  nota.NomeArq = "nota.xml";
  nota.IdentificacaoRps.Numero = "15";
  nota.IdentificacaoRps.Tipo = TTipoRPS::trCupom;
  // The whole part counts days and the fraction is the time of day, so .5 is noon.
  nota.DataEmissao = 46000.5;
  nota.NaturezaOperacao = TnfseNaturezaOperacao::no3;
  nota.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retEstimativa;
  nota.OptanteSimplesNacional = TnfseSimNao::snSim;
  nota.OptanteMEISimei = TnfseSimNao::snSim;
  nota.IncentivadorCultural = TnfseSimNao::snSim;
  nota.StatusRps = TStatusRPS::srCancelado;
  nota.RpsSubstituido.Numero = "9";
  nota.RpsSubstituido.Serie = "A";
  nota.RpsSubstituido.Tipo = TTipoRPS::trNFConjugada;
  nota.SituacaoNfse = TStatusNFSe::snCancelado;
  nota.NfseCancelamento.DataHora = 46001;
  // The cancellation group is reset only in part: its date goes back to 0, while this flag and the
  // request's code are expected to survive.
  nota.NfseCancelamento.Sucesso = true;
  nota.NfseSubstituidora = "31";
  nota.Numero = "30";
  nota.CodigoVerificacao = "ABC";
  nota.Competencia = 46000;
  nota.NfseSubstituida = "29";
  nota.OutrasInformacoes = "outras";
  nota.InformacoesComplementares = "compl";
  nota.ValorCredito = 1.5;
  nota.TipoEmissao = TTipoEmissao::teContigenciaNFSe;
  nota.EmpreitadaGlobal = TEmpreitadaGlobal::EgConstrucaoCivil;
  nota.ModeloNFSe = "1";
  nota.Canhoto = TnfseCanhoto::tcRodape;
  nota.LogradouLocalPrestacaoServico = TLogradouroLocalPrestacaoServico::llpPrestador;
  nota.verAplic = "app 1";
  nota.OptanteSN = TOptanteSN::osnOptanteMEI;
  nota.RegimeApuracaoSN = TRegimeApuracaoSN::raFederaisSN;
  // The seven lists Clear empties lie at different depths: two in the service, one in the payment
  // terms and four on the document itself. One element in each is enough to see the count drop
  // from 1 to 0.
  nota.Servico.ItemServico.New();
  nota.Servico.Deducao.New();
  nota.CondicaoPagamento.Parcelas.New();
  nota.Quartos().New();
  nota.email().New();
  nota.Despesa().New();
  nota.Genericos().New();
  // What Clear must leave alone.
  nota.Prestador.RazaoSocial = "Prestadora";
  nota.Prestador.IdentificacaoPrestador.CNPJCPF = "12345678000195";
  nota.Tomador.RazaoSocial = "Tomador";
  nota.Tomador.TomadorExterior = TnfseSimNao::snSim;
  nota.Servico.Valores.ValorServicos = 100;
  nota.Servico.Valores.tribMun.tpBM = TtpBM::tbIsencao;
  nota.Servico.Discriminacao = "servico";
  nota.Servico.Imposto.New();
  nota.Servico.Valores.DocDeducao.New();
  nota.IBSCBS.gRefNFSe.New();
  nota.IBSCBS.valores.Cbs = 0.9;
  nota.infNFSe.Id = "NFS123";
  nota.infNFSe.IBSCBS.cLocalidadeIncid = 3550308;
  nota.ChaveAcesso = "CHAVE";
  nota.Producao = TnfseSimNao::snNao;
  nota.IdentificacaoRps.Serie = "B";
  nota.NfseCancelamento.Pedido.CodCancel = "2";

  // Clear does not give a fresh document: provider, customer, service values, tax groups and
  // access key stay. Code that reuses a document for other parties must set those again or
  // construct a new TNFSe.
  nota.Clear();

  EXPECT_EQ(nota.NomeArq, "");
  EXPECT_EQ(nota.IdentificacaoRps.Tipo, TTipoRPS::trRPS);
  EXPECT_EQ(nota.DataEmissao, 0);
  EXPECT_EQ(nota.NaturezaOperacao, TnfseNaturezaOperacao::no1);
  EXPECT_EQ(nota.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retNenhum);
  EXPECT_EQ(nota.OptanteSimplesNacional, TnfseSimNao::snNao);
  EXPECT_EQ(nota.OptanteMEISimei, TnfseSimNao::snNao);
  EXPECT_EQ(nota.IncentivadorCultural, TnfseSimNao::snNao);
  EXPECT_EQ(nota.StatusRps, TStatusRPS::srNormal);
  EXPECT_EQ(nota.RpsSubstituido.Numero, "");
  EXPECT_EQ(nota.RpsSubstituido.Serie, "");
  EXPECT_EQ(nota.RpsSubstituido.Tipo, TTipoRPS::trRPS);
  EXPECT_EQ(nota.SituacaoNfse, TStatusNFSe::snNormal);
  EXPECT_EQ(nota.NfseCancelamento.DataHora, 0);
  EXPECT_EQ(nota.NfseSubstituidora, "");
  EXPECT_EQ(nota.Numero, "");
  EXPECT_EQ(nota.CodigoVerificacao, "");
  EXPECT_EQ(nota.Competencia, 0);
  EXPECT_EQ(nota.NfseSubstituida, "");
  EXPECT_EQ(nota.OutrasInformacoes, "");
  EXPECT_EQ(nota.InformacoesComplementares, "");
  EXPECT_EQ(nota.ValorCredito, 0);
  EXPECT_EQ(nota.TipoEmissao, TTipoEmissao::teNormalNFSe);
  EXPECT_EQ(nota.EmpreitadaGlobal, TEmpreitadaGlobal::EgOutros);
  EXPECT_EQ(nota.ModeloNFSe, "");
  EXPECT_EQ(nota.Canhoto, TnfseCanhoto::tcNenhum);
  EXPECT_EQ(nota.LogradouLocalPrestacaoServico, TLogradouroLocalPrestacaoServico::llpTomador);
  EXPECT_EQ(nota.verAplic, "");
  EXPECT_EQ(nota.OptanteSN, TOptanteSN::osnNaoOptante);
  EXPECT_EQ(nota.RegimeApuracaoSN, TRegimeApuracaoSN::raFederaisMunicipalpeloSN);
  EXPECT_EQ(nota.Servico.ItemServico.Count(), 0);
  EXPECT_EQ(nota.Servico.Deducao.Count(), 0);
  EXPECT_EQ(nota.CondicaoPagamento.Parcelas.Count(), 0);
  EXPECT_EQ(nota.Quartos().Count(), 0);
  EXPECT_EQ(nota.email().Count(), 0);
  EXPECT_EQ(nota.Despesa().Count(), 0);
  EXPECT_EQ(nota.Genericos().Count(), 0);

  EXPECT_EQ(nota.Prestador.RazaoSocial, "Prestadora");
  EXPECT_EQ(nota.Prestador.IdentificacaoPrestador.CNPJCPF, "12345678000195");
  EXPECT_EQ(nota.Tomador.RazaoSocial, "Tomador");
  EXPECT_EQ(nota.Tomador.TomadorExterior, TnfseSimNao::snSim);
  EXPECT_EQ(nota.Servico.Valores.ValorServicos, 100);
  EXPECT_EQ(nota.Servico.Valores.tribMun.tpBM, TtpBM::tbIsencao);
  EXPECT_EQ(nota.Servico.Discriminacao, "servico");
  // These three lists are not among the seven, so the element added to each is still there. Adding
  // new ones after Clear without emptying them would append to the old content.
  EXPECT_EQ(nota.Servico.Imposto.Count(), 1);
  EXPECT_EQ(nota.Servico.Valores.DocDeducao.Count(), 1);
  EXPECT_EQ(nota.IBSCBS.gRefNFSe.Count(), 1);
  EXPECT_EQ(nota.IBSCBS.valores.Cbs, 0.9);
  EXPECT_EQ(nota.infNFSe.Id, "NFS123");
  EXPECT_EQ(nota.infNFSe.IBSCBS.cLocalidadeIncid, 3550308);
  EXPECT_EQ(nota.ChaveAcesso, "CHAVE");
  EXPECT_EQ(nota.Producao, TnfseSimNao::snNao);
  EXPECT_EQ(nota.IdentificacaoRps.Serie, "B");  // only the RPS type is reset
  EXPECT_TRUE(nota.NfseCancelamento.Sucesso);
  EXPECT_EQ(nota.NfseCancelamento.Pedido.CodCancel, "2");
}

// ======== lists ========

TEST(NFSeModelo, ListasNewItemsDeleteClear) {
  TNFSe nota;
  TemailCollection& emails = nota.email();
  TemailCollectionItem* primeiro = emails.New();
  primeiro->emailCC = "a@x.com.br";
  TemailCollectionItem* segundo = emails.New();
  segundo->emailCC = "b@x.com.br";
  EXPECT_EQ(emails.Count(), 2);
  // Elements are held by address: the pointer returned by New is the very one Items gives back.
  EXPECT_EQ(emails.Items(0), primeiro);
  EXPECT_EQ(emails.Items(1)->emailCC, "b@x.com.br");
  emails.Delete(0);
  ASSERT_EQ(emails.Count(), 1);
  // Deleting index 0 moves the second element down to it, so indexes kept from before a Delete no
  // longer name the same element.
  EXPECT_EQ(emails.Items(0)->emailCC, "b@x.com.br");
  emails.Clear();
  EXPECT_EQ(emails.Count(), 0);

  // A new item starts at its own defaults.
  TParcelasCollectionItem* parcela = nota.CondicaoPagamento.Parcelas.New();
  // The item comes from New with empty text, amount 0 and date 0, so a caller sets only what it
  // knows.
  EXPECT_EQ(parcela->Parcela, "");
  EXPECT_EQ(parcela->Valor, 0);
  EXPECT_EQ(parcela->DataVencimento, 0);
}

TEST(NFSeModelo, ListaTrocadaPassaASerDoDocumento) {
  TNFSe nota;
  nota.Quartos().New()->CodigoInternoQuarto = 1;  // freed when the list is replaced

  auto outra = std::make_unique<TQuartoCollection>();
  outra->New()->CodigoInternoQuarto = 7;
  outra->New()->CodigoInternoQuarto = 8;
  // The address is taken before the move, because outra is null afterwards.
  TQuartoCollection* endereco = outra.get();
  nota.SetQuartos(std::move(outra));

  // Same address means the setter took the list over instead of copying its elements; the document
  // owns it from here on.
  EXPECT_EQ(&nota.Quartos(), endereco);
  ASSERT_EQ(nota.Quartos().Count(), 2);
  EXPECT_EQ(nota.Quartos().Items(0)->CodigoInternoQuarto, 7);
  nota.Clear();  // the held list is the one emptied
  // Clear empties the list in place and keeps the list object, which is why the old address can
  // still be read here.
  EXPECT_EQ(endereco->Count(), 0);

  auto generico = std::make_unique<TGenericosCollection>();
  generico->New()->Titulo = "T";
  nota.SetGenericos(std::move(generico));
  EXPECT_EQ(nota.Genericos().Items(0)->Titulo, "T");

  // No list given: the document still holds one.
  nota.SetDespesa(nullptr);
  nota.Setemail(nullptr);
  // Passing null leaves an empty, working list behind, so callers of these accessors need no null
  // check: counting works, and so does adding an element.
  EXPECT_EQ(nota.Despesa().Count(), 0);
  EXPECT_EQ(nota.email().New()->emailCC, "");
}

// ======== link builder ========

TEST(NFSeModelo, LinkSemParametrosEVazio) {
  TNFSe nota;
  nota.Numero = "1";
  // A null record gives an empty link rather than an error, even though the document has a number.
  EXPECT_EQ(nota.LinkNFSe(nullptr), "");
}

TEST(NFSeModelo, LinkEscolheOModeloDoAmbiente) {
  TNFSe nota;
  nota.Numero = "55";
  // Environment 0 selects the first template, while 1 and 2 select the second. There is no
  // fallback between them: with environment 1 and an empty second template the result is empty,
  // although the first one is filled.
  struct Caso {
    int ambiente;
    const char* pro;
    const char* hom;
    const char* esperado;
  } casos[] = {
      {0, "https://pro/?n=%NumeroNFSe%", "https://hom/?n=%NumeroNFSe%", "https://pro/?n=55"},
      {1, "https://pro/?n=%NumeroNFSe%", "https://hom/?n=%NumeroNFSe%", "https://hom/?n=55"},
      {2, "https://pro/?n=%NumeroNFSe%", "https://hom/?n=%NumeroNFSe%", "https://hom/?n=55"},
      {1, "https://pro/?n=%NumeroNFSe%", "", ""},
      {0, "", "https://hom/?n=%NumeroNFSe%", ""},
  };
  for (const Caso& c : casos) {
    // A new record for each row: the call fills in its empty fields, and those values would
    // otherwise be carried into the next row.
    TLinkNFSeParam p;
    p.Ambiente = c.ambiente;
    p.ProLinkURL = c.pro;
    p.HomLinkURL = c.hom;
    EXPECT_EQ(nota.LinkNFSe(&p), c.esperado) << c.ambiente << " " << c.pro << " " << c.hom;
  }
}

// Starts from a record holding nothing but the template, so each value in the link has to come
// from the document.
TEST(NFSeModelo, LinkPreencheDoDocumentoOQueFaltaNosParametros) {
  TNFSe nota;
  nota.Numero = "101";
  nota.CodigoVerificacao = "AB-12.cd";
  nota.ChaveAcesso = "35503082212345678000195000000000010125010000000001";
  nota.Servico.Valores.ValorLiquidoNfse = 1234.5;
  nota.Prestador.IdentificacaoPrestador.CNPJCPF = "12345678000195";
  nota.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "998877";
  nota.infNFSe.Id = "NFS3550308";

  TLinkNFSeParam p;
  // The last placeholder is in lower case on purpose, to show that names are matched by case and
  // an unknown one stays in the link as written.
  p.ProLinkURL =
      "h?v=%CodVerif%&a=%CodVerifSoAlfanum%&n=%NumeroNFSe%&k=%ChaveAcesso%&s=%ValorServico%&c=%Cnpj%"
      "&m=%CnpjComMascara%&i=%InscMunic%&id=%ID%&x=%codverif%";
  // The values are formatted on the way: 1234.5 becomes "1234,5", with a decimal comma, no
  // thousands separator and no padding to two decimals; "AB-12.cd" loses its dash and dot but
  // keeps its case as "AB12cd"; the 14 digits of the CNPJ become 12.345.678/0001-95 in the masked
  // form.
  EXPECT_EQ(nota.LinkNFSe(&p),
            "h?v=AB-12.cd&a=AB12cd&n=101&k=35503082212345678000195000000000010125010000000001&s=1234,5"
            "&c=12345678000195&m=12.345.678/0001-95&i=998877&id=NFS3550308&x=%codverif%");
  // The caller's record was completed from the document.
  EXPECT_EQ(p.NumeroNFSe, "101");
  EXPECT_EQ(p.ValorServico, "1234,5");
  EXPECT_EQ(p.ID, "NFS3550308");
}

// The fallback works field by field: number and CNPJ are taken from the record, while the
// verification code, left empty there, still comes from the document as "DOC".
TEST(NFSeModelo, LinkParametroDadoVenceODocumento) {
  TNFSe nota;
  nota.Numero = "101";
  nota.CodigoVerificacao = "DOC";
  nota.Prestador.IdentificacaoPrestador.CNPJCPF = "12345678000195";
  TLinkNFSeParam p;
  p.NumeroNFSe = "202";
  // The mask follows the length of the number, not the field's name: these 11 digits come out as
  // 123.456.789-09.
  p.Cnpj = "12345678909";  // a CPF
  p.ProLinkURL = "n=%NumeroNFSe%&v=%CodVerif%&m=%CnpjComMascara%";
  EXPECT_EQ(nota.LinkNFSe(&p), "n=202&v=DOC&m=123.456.789-09");
}

// The name becomes part of a host name, so spaces and dashes are dropped and letters lowered:
// "SAO-JOSE DOS CAMPOS 2" gives "saojosedoscampos2". An empty name still replaces the placeholder,
// leaving a host that begins with a dot, so the caller has to supply it.
TEST(NFSeModelo, LinkMunicipioSoLetrasEDigitosMinusculos) {
  TNFSe nota;
  struct Caso {
    const char* municipio;
    const char* esperado;
  } casos[] = {
      {"Rio Claro", "https://rioclaro.portal/nfse"},
      {"SAO-JOSE DOS CAMPOS 2", "https://saojosedoscampos2.portal/nfse"},
      {"", "https://.portal/nfse"},
  };
  for (const Caso& c : casos) {
    TLinkNFSeParam p;
    p.xMunicipio = c.municipio;
    p.ProLinkURL = "https://%xMunicipio%.portal/nfse";
    EXPECT_EQ(nota.LinkNFSe(&p), c.esperado) << c.municipio;
  }
}

TEST(NFSeModelo, LinkDataDeEmissao) {
  TNFSe nota;
  // Date and time add up to one value, 7 March 2026 at 14:05:09. Each part below 10 shows whether
  // a mask pads with zeros.
  nota.DataEmissao = vero::rtl::EncodeDate(2026, 3, 7) + vero::rtl::EncodeTime(14, 5, 9, 0);
  // The mask is the text between the colon and the closing "%". In "yyyymmddhhnnss" the minutes
  // are "nn", since "mm" is the month, which gives 20260307 followed by 140509. The first row
  // repeats one mask and both places are filled.
  struct Caso {
    const char* modelo;
    const char* esperado;
  } casos[] = {
      {"d=%DataEmissao:yyyy-mm-dd%&e=%DataEmissao:yyyy-mm-dd%", "d=2026-03-07&e=2026-03-07"},
      // Only the first mask found is replaced; another mask stays as it is.
      {"d=%DataEmissao:yyyy-mm-dd%&b=%DataEmissao:dd/mm/yyyy%", "d=2026-03-07&b=%DataEmissao:dd/mm/yyyy%"},
      {"b=%DataEmissao:dd/mm/yyyy%", "b=07/03/2026"},
      {"h=%DataEmissao:yyyymmddhhnnss%", "h=20260307140509"},
      // No closing "%": nothing is replaced.
      {"d=%DataEmissao:yyyy-mm-dd", "d=%DataEmissao:yyyy-mm-dd"},
  };
  for (const Caso& c : casos) {
    TLinkNFSeParam p;
    p.ProLinkURL = c.modelo;
    EXPECT_EQ(nota.LinkNFSe(&p), c.esperado) << c.modelo;
  }
}

}  // namespace
}  // namespace vero::documents::nfse
