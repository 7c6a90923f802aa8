/*
 * Builds the ReducaoZ and Estoque XML documents from the owner's data and each object's own
 * fields. GerarXML starts a new generator, opens the envelope, writes the owner's common groups
 * and then its own data through field tables, closes the groups in reverse order and stores the
 * result as plain and, on request, signed text. SaveToFileName runs that whole path before writing
 * to disk. The base class holds the generator and both texts, so one object carries only its
 * latest generation.
 */
#include "documents/blocox/BlocoXArquivos.h"

#include "documents/blocox/BlocoXArquivosCampos.h"
#include "documents/blocox/VozuBlocoX.h"
#include "documents/core/ConversaoEnumerado.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::blocox {

namespace {

constexpr TEnumCodigo<TTipoCodigoBlocoX> kTiposCodigo[] = {
    {TTipoCodigoBlocoX::tcGTIN, "GTIN"},
    {TTipoCodigoBlocoX::tcEAN, "EAN"},
    {TTipoCodigoBlocoX::tcProprio, "Proprio"},
};

// SituacaoTributariaToStr takes its text from these rows alone, so a new enumerator needs its row
// here.
constexpr TEnumCodigo<TSituacaoTributariaBlocoX> kSituacoesTributarias[] = {
    {TSituacaoTributariaBlocoX::stIsento, "Isento"},
    {TSituacaoTributariaBlocoX::stNaoTributado, "Nao tributado"},
    {TSituacaoTributariaBlocoX::stSubstituicaoTributaria, "Substituicao tributaria"},
    {TSituacaoTributariaBlocoX::stTributado, "Tributado pelo ICMS"},
    {TSituacaoTributariaBlocoX::stTributadoISSQN, "Tributado pelo ISSQN"},
};

constexpr TEnumCodigo<TIpptBlocoX> kIppts[] = {
    {TIpptBlocoX::ipProprio, "Proprio"},
    {TIpptBlocoX::ipTerceiros, "Terceiros"},
};

// AVersao is on the scale of VersaoLeiaute, such as 205, and goes to the field tables with each
// GerarCampos call.
TContextoCampos Contexto(double AVersao) {
  TContextoCampos c;
  c.Versao = AVersao;
  return c;
}

}  // namespace

std::string TipoCodigoToStr(TTipoCodigoBlocoX AValue) { return EnumeradoVarToStr(AValue, kTiposCodigo); }

std::string SituacaoTributariaToStr(TSituacaoTributariaBlocoX AValue) {
  return EnumeradoVarToStr(AValue, kSituacoesTributarias);
}

std::string IpptToStr(TIpptBlocoX AValue) { return EnumeradoVarToStr(AValue, kIppts); }

namespace campos {

// Only ACasas 3 gives three decimals; every other value gives two, so 1.5 becomes "1.500" or
// "1.50". The separator is changed in a local copy of the settings, which keeps the point fixed
// without touching the program's defaults.
std::string Mascara(double AValor, int ACasas) {
  vero::rtl::TFormatSettings fs = vero::rtl::DefaultFormatSettings();
  fs.DecimalSeparator = '.';
  return vero::rtl::FormatFloat(ACasas == 3 ? "0.000" : "0.00", AValor, fs);
}

std::string SoDigitos(double AValor) { return vero::foundation::OnlyNumber(Mascara(AValor, 2)); }

std::string DataTexto(vero::rtl::TDateTime AData) { return vero::rtl::FormatDateTime("yyyy-mm-dd", AData); }

std::string DataHoraTexto(vero::rtl::TDateTime AData) { return vero::foundation::DateTimeTodh(AData); }

// A taxed product always gets its rate, even "0.00". Any other situation gets one only when the
// rate is not zero: an exempt product with 0 gives an empty text, with 7 it gives "7.00".
std::string AliquotaEstoque(const TRivaVivudE_Produto& AProduto) {
  const bool tributado = AProduto.SituacaoTributaria == TSituacaoTributariaBlocoX::stTributado ||
                         AProduto.SituacaoTributaria == TSituacaoTributariaBlocoX::stTributadoISSQN;
  if (tributado || AProduto.Aliquota != 0) return Mascara(AProduto.Aliquota, 2);
  return std::string();
}

}  // namespace campos

// ---- TRivaVivudE_BaseFile ----

TRivaVivudE_BaseFile::TRivaVivudE_BaseFile(TRivaVivudE& AOwner)
    : fOwner(AOwner), fGerador(std::make_unique<TGerador>()) {}

TRivaVivudE_BaseFile::~TRivaVivudE_BaseFile() = default;

// A file type that does not supply its own generation fails here with an exception instead of
// yielding an empty document.
void TRivaVivudE_BaseFile::GerarXML(bool) {
  throw ERivaVivudEException("Método não implementado \"GerarXML\"");
}

void TRivaVivudE_BaseFile::SaveToFileName(const std::string&, bool) {
  throw ERivaVivudEException("Método não implementado \"SaveToFileName\"");
}

// Both texts are cleared because GravarArquivo prefers the signed one: a signed text left from an
// earlier run would otherwise be saved after an unsigned generation.
void TRivaVivudE_BaseFile::IniciarGeracao() {
  fXMLOriginal.clear();
  fXMLAssinado.clear();
  // A generator keeps its path of open groups, and the declaration and the
  // root with its attribute never leave it: reused, it would carry every
  // earlier file's path into each alert, each file copying a longer text.
  // Each file gets a new one with the caller's settings.
  auto novo = std::make_unique<TGerador>();
  novo->Opcoes() = fGerador->Opcoes();
  // The copied options bring the old indentation level along, so it is set back to the start for
  // the new document.
  novo->Opcoes().NivelIdentacao = 0;
  novo->SetPrefixo(fGerador->Prefixo());
  novo->SetTagsForaDoNivel(fGerador->TagsForaDoNivel());
  novo->SetTagsQueRecuam(fGerador->TagsQueRecuam());
  novo->LayoutArquivoTXT() = fGerador->LayoutArquivoTXT();
  // The old generator is destroyed here, and any reference taken from Gerador() before this point
  // dangles.
  fGerador = std::move(novo);
}

void TRivaVivudE_BaseFile::AbrirArquivo(const std::string& ARaiz) {
  fGerador->GerarGrupo("?xml version=\"1.0\" encoding=\"UTF-8\"?");
  fGerador->GerarGrupo(ARaiz + " Versao=\"1.0\"");
  fGerador->GerarGrupo("Mensagem");
}

// The root closes by its bare name, without the Versao attribute it was opened with. The
// declaration has no closing counterpart.
void TRivaVivudE_BaseFile::FecharArquivo(const std::string& ARaiz) {
  fGerador->GerarGrupo("/Mensagem");
  fGerador->GerarGrupo("/" + ARaiz);
}

// The text is converted to UTF-8 before signing, so the signature is made over the converted form.
// Without Assinar, fXMLAssinado stays empty as IniciarGeracao left it. Dropping the declaration
// affects only the signed text; fXMLOriginal is not changed.
void TRivaVivudE_BaseFile::ConcluirGeracao(const std::string& ARaiz, bool Assinar) {
  fXMLOriginal = vero::foundation::ConverteXMLtoUTF8(fGerador->ArquivoFormatoXML());
  if (!Assinar) return;
  std::string assinado = fOwner.AssinarArquivo(fXMLOriginal, ARaiz);
  if (fRemoverDeclaracao && !assinado.empty()) assinado = vero::foundation::RemoverDeclaracaoXML(assinado);
  fXMLAssinado = std::move(assinado);
}

// Writes what the last generation left, the signed text if there is one, so GerarXML must have run
// before.
void TRivaVivudE_BaseFile::GravarArquivo(const std::string& NomeArquivo) {
  vero::foundation::GravarTextoArquivo(NomeArquivo, fXMLAssinado.empty() ? fXMLOriginal : fXMLAssinado, false,
                                       true, false);
}

void TRivaVivudE_BaseFile::GerarEstabelecimento() {
  fGerador->GerarGrupo("Estabelecimento");
  GerarCampos(*fGerador, fOwner.Estabelecimento(), campos::kEstabelecimento);
  fGerador->GerarGrupo("/Estabelecimento");
}

void TRivaVivudE_BaseFile::GerarPafEcf() {
  fGerador->GerarGrupo("PafEcf");
  GerarCampos(*fGerador, fOwner.PafECF(), campos::kPafEcf);
  fGerador->GerarGrupo("/PafEcf");
}

// Gives the layout version as a whole number, 2.05 style versions becoming 205. The switch has no
// default, which lets the compiler warn about an enumerator without a case; the last return covers
// a value outside the enumeration.
double TRivaVivudE_BaseFile::VersaoLeiaute() {
  switch (fOwner.Configuracoes().VersaoER()) {
    case TVersaoER::erv0204: return 204;
    case TVersaoER::erv0205: return 205;
    case TVersaoER::erv0206: return 206;
  }
  return 204;
}

// ---- TRivaVivudE_ReducaoZ ----

void TRivaVivudE_ReducaoZ::GerarXML(bool Assinar) {
  // Must come before Gerador() is called below, since it replaces the generator.
  IniciarGeracao();
  const TContextoCampos contexto = Contexto(VersaoLeiaute());
  TGerador& g = Gerador();
  AbrirArquivo("ReducaoZ");
  GerarEstabelecimento();
  GerarPafEcf();
  g.GerarGrupo("Ecf");
  GerarCampos(g, Owner().ECF(), campos::kEcf, contexto);
  g.GerarGrupo("DadosReducaoZ");
  const int16_t larguraCOO = COOComNoveDigitos ? 9 : 6;
  // The filter passes every tag except COO, which it keeps only where the row's Min equals the
  // chosen width. With COOComNoveDigitos set, a COO row with Min 9 is written and one with Min 6
  // is dropped.
  GerarCampos(g, *this, campos::kDadosReducaoZ, contexto, [larguraCOO](const TDescricaoCampo<TRivaVivudE_ReducaoZ>& c) {
    return c.Tag != "COO" || c.Min == larguraCOO;
  });
  // With no totalizers the whole group is left out, rather than written empty.
  if (TotalizadoresParciais.Count() > 0) {
    g.GerarGrupo("TotalizadoresParciais");
    for (int t = 0; t < TotalizadoresParciais.Count(); ++t) {
      const TRivaVivudE_Totalizador& totalizador = TotalizadoresParciais[t];
      g.GerarGrupo("TotalizadorParcial");
      GerarCampos(g, totalizador, campos::kTotalizadorParcial, contexto);
      // This group is written for each totalizer even when it has neither products nor services.
      // Products come first, then services.
      g.GerarGrupo("ProdutosServicos");
      for (int i = 0; i < totalizador.Produtos.Count(); ++i) {
        g.GerarGrupo("Produto");
        GerarCampos(g, totalizador.Produtos[i], campos::kProdutoReducaoZ, contexto);
        g.GerarGrupo("/Produto");
      }
      for (int i = 0; i < totalizador.Servicos.Count(); ++i) {
        g.GerarGrupo("Servico");
        // The template argument is named so that a service is read as a TRivaVivudE_Produto,
        // whatever the element type of Servicos.
        GerarCampos<TRivaVivudE_Produto>(g, totalizador.Servicos[i], campos::kServicoReducaoZ, contexto);
        g.GerarGrupo("/Servico");
      }
      g.GerarGrupo("/ProdutosServicos");
      g.GerarGrupo("/TotalizadorParcial");
    }
    g.GerarGrupo("/TotalizadoresParciais");
  }
  g.GerarGrupo("/DadosReducaoZ");
  g.GerarGrupo("/Ecf");
  FecharArquivo("ReducaoZ");
  ConcluirGeracao("ReducaoZ", Assinar);
}

void TRivaVivudE_ReducaoZ::SaveToFileName(const std::string& NomeArquivo, bool Assinar) {
  // Generates again on every save, so changes made since an earlier GerarXML reach the file. If
  // generation throws, nothing is written.
  GerarXML(Assinar);
  GravarArquivo(NomeArquivo);
}

// ---- TRivaVivudE_Estoque ----

void TRivaVivudE_Estoque::GerarXML(bool Assinar) {
  IniciarGeracao();
  const TContextoCampos contexto = Contexto(VersaoLeiaute());
  TGerador& g = Gerador();
  AbrirArquivo("Estoque");
  GerarEstabelecimento();
  GerarPafEcf();
  g.GerarGrupo("DadosEstoque");
  GerarCampos(g, *this, campos::kDadosEstoque, contexto);
  // An empty stock still yields DadosEstoque with its own fields; only the Produtos group is
  // omitted.
  if (Produtos.Count() > 0) {
    g.GerarGrupo("Produtos");
    for (int i = 0; i < Produtos.Count(); ++i) {
      g.GerarGrupo("Produto");
      GerarCampos(g, Produtos[i], campos::kProdutoEstoque, contexto);
      g.GerarGrupo("/Produto");
    }
    g.GerarGrupo("/Produtos");
  }
  g.GerarGrupo("/DadosEstoque");
  FecharArquivo("Estoque");
  ConcluirGeracao("Estoque", Assinar);
}

void TRivaVivudE_Estoque::SaveToFileName(const std::string& NomeArquivo, bool Assinar) {
  // Replaces any text already generated, including a signed one, so Assinar here decides what is
  // saved.
  GerarXML(Assinar);
  GravarArquivo(NomeArquivo);
}

}  // namespace vero::documents::blocox
