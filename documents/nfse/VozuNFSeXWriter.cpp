/*
 * Shared groundwork for NFS-e writers: it fills in layout defaults, builds ids and small XML
 * nodes, sums a note's service items into its header, and looks up service descriptions and town
 * names. Configuracao sets the switches that describe a layout, while GerarXml here only raises an
 * error. TotalizarItensServico works on the note held in NFSe and writes its results back there,
 * so code reading the header totals has to run after it. Description look-ups go through a table
 * that is only marked for loading at first and read when a look-up needs it; the built-in table is
 * shared across the process behind a lock.
 */
#include "documents/nfse/VozuNFSeXWriter.h"

#include <memory>
#include <mutex>

#include <cstdio>

#include "foundation/json/VozuJSON.h"
#include "documents/core/dfe/RecursosDFe.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using vero::foundation::FloatToString;
using vero::foundation::OnlyNumber;

// Zeros in front up to the width; a longer text stays whole.
std::string Zeros(std::string texto, size_t largura) {
  // The size test also guards the subtraction: size_t is unsigned, so a text longer than the width
  // would wrap to a huge count. "107" at width 4 gives "0107".
  if (texto.size() < largura) texto.insert(0, largura - texto.size(), '0');
  return texto;
}

// Gives one item as [[Key=value][Key=value]...]; TotalizarItensServico joins the items with
// nothing between them and puts braces round the whole. Numbers use the caller's decimal
// separator.
std::string ItemChaves(const TItemServicoCollectionItem& i, char sep) {
  auto n = [sep](double v) { return FloatToString(v, sep, ""); };
  return "[[Descricao=" + i.Descricao + "]" + "[ItemServico=" + i.ItemListaServico + "]" + "[Quantidade=" +
         n(i.Quantidade) + "]" + "[ValorUnitario=" + n(i.ValorUnitario) + "]" + "[ValorServico=" + n(i.ValorTotal) +
         "]" + "[ValorBaseCalculo=" + n(i.BaseCalculo) + "]" + "[Aliquota=" + n(i.Aliquota) + "]" +
         "[DescontoIncondicionado=" + n(i.DescontoIncondicionado) + "]]";
}

// The decimal point is fixed here whatever the writer's DecimalChar is, because JSON numbers
// accept no comma. Numbers go unquoted and texts are escaped, so a quote in a description does not
// end the string early.
std::string ItemJSON(const TItemServicoCollectionItem& i) {
  auto n = [](double v) { return FloatToString(v, '.', ""); };
  return "{\"Descricao\":\"" + vero::foundation::EscaparTextoJSON(i.Descricao) + "\"," + "\"ItemServico\":\"" +
         vero::foundation::EscaparTextoJSON(i.ItemListaServico) + "\"," + "\"Quantidade\":" + n(i.Quantidade) + "," +
         "\"ValorUnitario\":" + n(i.ValorUnitario) + "," + "\"ValorServico\":" + n(i.ValorTotal) + "," +
         "\"ValorBaseCalculo\":" + n(i.BaseCalculo) + "," + "\"Aliquota\":" + n(i.Aliquota) + "}";
}

// An exact zero counts as "not filled in"; a value set beforehand wins over the sum.
void SeZero(double& campo, double soma) {
  if (campo == 0) campo = soma;
}

}  // namespace

// ---- the service-item table ----

void TTabelaServicosNFSe::Carregar(IVozuNFSeXProvider&, bool SomenteSeNaoCarregada) {
  // Nothing is read here. The call only marks the table as pending, and Descricao does the reading
  // when it needs to. With the flag false, an already loaded table is marked again and its Ini
  // will be rebuilt from Linhas.
  if (SomenteSeNaoCarregada && Carregada) return;
  fPendente = true;
  fIniPronto = false;
  Carregada = true;
}

void TTabelaServicosNFSe::Ler(IVozuNFSeXProvider& AProvider) {
  // Lines already present are kept and neither source is read.
  if (Linhas.Count() == 0) {
    std::string texto;
    const std::string arquivo = vero::rtl::Trim(AProvider.GetConfigGeral().IniTabServicos);
    if (!arquivo.empty() && vero::rtl::FileExists(arquivo)) {
      vero::rtl::TStringList l;
      l.LoadFromFile(arquivo);
      texto = l.Text();
    }
    // The embedded resource steps in when no file is configured, when the file does not exist, and
    // also when it holds nothing but blanks.
    if (vero::rtl::Trim(texto).empty() && RecursoExiste("TabServicos")) texto = LerRecurso("TabServicos");
    Linhas.SetText(texto);
  }
  fPendente = false;
}

namespace {

// The built-in table read once for every note (again only when another
// text is registered in its place): reading it costs far more than one
// look-up. The INI's look-ups keep a hint, so one at a time.
std::string DescricaoEmbutida(const std::string& ACodigo) {
  static std::mutex trava;
  static std::string lido;
  static std::unique_ptr<vero::rtl::TMemIniFile> ini;
  // The text is fetched on each call so that a newly registered one is noticed; only the parsing
  // is saved.
  const std::string texto = RecursoExiste("TabServicos") ? LerRecurso("TabServicos") : std::string();
  // Held until the return, since the look-up itself also touches the shared ini.
  const std::lock_guard<std::mutex> guarda(trava);
  // The null test matters on the first call: with no resource, texto and lido are both empty and
  // would compare equal, leaving ini null at the look-up.
  if (!ini || texto != lido) {
    auto novo = std::make_unique<vero::rtl::TMemIniFile>();
    vero::rtl::TStringList linhas;
    linhas.SetText(texto);
    novo->SetStrings(linhas);
    // The new table is swapped in only once it is complete, and lido is updated last. If building
    // throws, the old pair still matches and the next call tries again.
    ini = std::move(novo);
    lido = texto;
  }
  return ini->ReadString(ACodigo, "Descricao", "");
}

}  // namespace

std::string TTabelaServicosNFSe::Descricao(IVozuNFSeXProvider& AProvider, std::string_view ACodigo) {
  // Sections are looked up by digits alone, so "01.07" and "0107" find the same entry.
  const std::string codigo = OnlyNumber(ACodigo);
  if (AProvider.GetConfigGeral().TabServicosExt) return VozuNFSeXConversao::ObterDescricaoServico(codigo);
  // With no usable file the shared table answers, which spares this object its own copy. fPendente
  // stays true on this path, so each later call checks the configuration again and picks up a file
  // that has since appeared.
  if (fPendente && Linhas.Count() == 0) {
    const std::string arquivo = vero::rtl::Trim(AProvider.GetConfigGeral().IniTabServicos);
    if (arquivo.empty() || !vero::rtl::FileExists(arquivo))
      return detail::TextoDoLiteral(DescricaoEmbutida(codigo));
  }
  if (fPendente) Ler(AProvider);
  // Parsing Linhas into Ini is done once; Carregar clears the flag to force it again.
  if (!fIniPronto) {
    Ini.SetStrings(Linhas);
    fIniPronto = true;
  }
  // Our tables are UTF-8; a Windows-1252 file is still converted.
  return detail::TextoDoLiteral(Ini.ReadString(codigo, "Descricao", ""));
}

std::string NomeMunicipioServicos(const vero::rtl::TCustomIniFile* AIniParams, int32_t ACodigo, std::string& AUF) {
  // Cleared first so that a missing table does not leave the caller with the state of an earlier
  // look-up.
  AUF.clear();
  if (AIniParams == nullptr) return "";
  const std::string secao = vero::rtl::IntToStr(ACodigo);
  AUF = AIniParams->ReadString(secao, "UF", "");
  return AIniParams->ReadString(secao, "Nome", "");
}

// ---- the writer base ----

TNFSeWClass::TNFSeWClass(IVozuNFSeXProvider& AProvider) : Provider(AProvider) {
  Opcoes().GerarTodasSecoes = false;
  Opcoes().Documentar = false;
}

TNFSeWClass::~TNFSeWClass() = default;

std::unique_ptr<TVozuXmlWriterOptions> TNFSeWClass::CreateOptions() { return std::make_unique<TXmlWriterOptions>(); }

// The base has no layout to write, so reaching this raises an error that carries the class name.
bool TNFSeWClass::GerarXml() {
  throw EVozuNFSeException(std::string(ClassName()) + ".GerarXml, não implementado");
}

void TNFSeWClass::Configuracao() {
  const TVozuNFSeXConfigParams& p = Provider.GetConfigGeral().Params;
  FormatoEmissao = TFormatoCampo::fcDataHora;
  FormatoCompetencia = TFormatoCampo::fcDataHora;
  FormatoItemListaServico = TFormatoItemListaServico::filsComFormatacao;
  // These four tests run in order and each overwrites the one before. With both
  // NaoFormatarItemServico and FormatarItemServicoNaoSeAplica present, the result is
  // filsNaoSeAplica.
  if (p.TemParametro("NaoFormatarItemServico")) FormatoItemListaServico = TFormatoItemListaServico::filsSemFormatacao;
  if (p.TemParametro("NaoFormatarItemServicoSemZeroEsquerda"))
    FormatoItemListaServico = TFormatoItemListaServico::filsSemFormatacaoSemZeroEsquerda;
  if (p.TemParametro("FormatarItemServicoSemZeroEsquerda"))
    FormatoItemListaServico = TFormatoItemListaServico::filsComFormatacaoSemZeroEsquerda;
  if (p.TemParametro("FormatarItemServicoNaoSeAplica"))
    FormatoItemListaServico = TFormatoItemListaServico::filsNaoSeAplica;
  FormatoAliquota = p.TemParametro("Aliquota2Casas") ? TFormatoCampo::fcDecimal2 : TFormatoCampo::fcDecimal4;
  // Only recorded here. NormatizarAliquota does not look at this field; it takes the choice as an
  // argument.
  DividirAliquota100 = p.TemParametro("Dividir100");

  TamMinExigibilidadeISS = 1;
  TamMaxExigibilidadeISS = 1;
  OcorrenciasItemListaServico = 1;
  GerarIdRps = false;
  GerarNSRps = true;
  OcorrenciastpOper = 0;
  OcorrenciasindDest = 1;
  OcorrenciasCST = 1;
  OcorrenciascCredPres = 0;
  OcorrenciasCSTReg = 1;
  GerarDest = true;
  GerarImovel = true;
  GerarReeRepRes = true;
  GerarTribRegular = true;
  GerarDif = true;
  OcorrenciasindFinal = 0;
  OcorrenciascIndOp = 1;
  OcorrenciasfinNFSe = 1;
  TagIBSCBS = "IBSCBS";
  TagCST = "CST";
  TagCSTReg = "CSTReg";
  OmitirIdNFSe = false;
  OmitirIdDPS = false;
  Ocorrenciasserie = 1;
  OcorrenciasnNFSe = 1;
}

// Number "123" with series "A" gives "Rps_123A"; the series is not filtered. DefinirIDDeclaracao
// writes the same field, so whichever runs last decides the id. NFSe must already point to a note.
void TNFSeWClass::DefinirIDRps() {
  NFSe->InfID.ID = "Rps_" + OnlyNumber(NFSe->IdentificacaoRps.Numero) + NFSe->IdentificacaoRps.Serie;
}

void TNFSeWClass::DefinirIDDeclaracao() {
  NFSe->InfID.ID = "Dec_" + OnlyNumber(NFSe->IdentificacaoRps.Numero) + NFSe->IdentificacaoRps.Serie;
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarCNPJ(std::string_view CNPJ) {
  return AddCampo(TFormatoCampo::fcTexto, "#34", "Cnpj", 14, 14, 1, OnlyNumber(CNPJ), "CNPJ(MF)");
}

std::unique_ptr<TVozuXmlNode> TNFSeWClass::GerarCPFCNPJ(std::string_view CPFCNPJ) {
  auto no = CreateElement("CpfCnpj");
  const std::string digitos = OnlyNumber(CPFCNPJ);
  // The digit count alone picks the tag: up to 11 digits, none included, go out as Cpf, and 12 or
  // more as Cnpj. Nothing is padded.
  if (digitos.size() <= 11)
    no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#34", "Cpf", 11, 11, 1, digitos, "CPF"));
  else
    no->AppendChild(GerarCNPJ(CPFCNPJ));
  return no;
}

// Amounts are summed over the items, descriptive fields and rates come from the last item, and the
// description is rebuilt from all of them. Without items the note is left untouched.
void TNFSeWClass::TotalizarItensServico() {
  TDadosServico& servico = NFSe->Servico;
  TItemServicoCollection& itens = servico.ItemServico;
  if (itens.Count() == 0) return;

  std::string t;
  double qtdeDiaria = 0, taxaTurismo = 0, deducoes = 0, recebido = 0, total = 0, descCond = 0, descIncond = 0,
         base = 0, pis = 0, cofins = 0, inss = 0, irrf = 0, csll = 0, iss = 0, issRetido = 0;
  const std::string& quebra = Provider.GetConfigGeral().QuebradeLinha;
  const char sep = Opcoes().DecimalChar;
  for (int i = 0; i < itens.Count(); ++i) {
    const TItemServicoCollectionItem& it = *itens.Items(i);
    qtdeDiaria += it.QtdeDiaria;
    taxaTurismo += it.ValorTaxaTurismo;
    deducoes += it.ValorDeducoes;
    recebido += it.ValorRecebido;
    total += it.ValorTotal;
    descCond += it.DescontoCondicionado;
    descIncond += it.DescontoIncondicionado;
    base += it.BaseCalculo;
    pis += it.ValorPIS;
    cofins += it.ValorCOFINS;
    inss += it.ValorINSS;
    irrf += it.ValorIRRF;
    csll += it.ValorCSLL;
    iss += it.ValorISS;
    issRetido += it.ValorISSRetido;
    switch (FormatoDiscriminacao) {
      case TFormatoDiscriminacao::fdTabulado: t += ItemChaves(it, sep); break;
      case TFormatoDiscriminacao::fdJson:
        if (i > 0) t += ",";
        t += ItemJSON(it);
        break;
      // The line break goes before each description, the first included.
      default: t += quebra + it.Descricao; break;
    }
  }
  switch (FormatoDiscriminacao) {
    case TFormatoDiscriminacao::fdTabulado: servico.Discriminacao = "{" + t + "}"; break;
    case TFormatoDiscriminacao::fdJson: servico.Discriminacao = "[" + t + "]"; break;
    default: servico.Discriminacao = t; break;
  }

  // The early return above guarantees at least one item. These fields overwrite the header without
  // a zero test: items with rates 2 and 5 leave 5, as rates cannot be added up.
  const TItemServicoCollectionItem& u = *itens.Items(itens.Count() - 1);
  servico.CodigoMunicipio = vero::rtl::IntToStr(u.cMunPrestacao);
  servico.CodigoPais = u.CodigoPais;
  servico.ItemListaServico = u.ItemListaServico;
  servico.xItemListaServico = u.xItemListaServico;
  servico.CodigoTributacaoMunicipio = u.CodigoTributacaoMunicipio;
  servico.CodigoNBS = u.CodigoNBS;
  NFSe->infNFSe.xNBS = u.xNBS;
  servico.CodigoInterContr = u.CodigoInterContr;
  servico.CodigoCnae = u.idCnae;
  servico.ResponsavelRetencao = u.ResponsavelRetencao;
  servico.ExigibilidadeISS = u.ExigibilidadeISS;
  servico.MunicipioIncidencia = u.MunicipioIncidencia;
  servico.xMunicipioIncidencia = u.xMunicipioIncidencia;
  servico.NumeroProcesso = u.NumeroProcesso;
  servico.InfAdicional = u.InfAdicional;
  servico.CodigoServicoNacional = u.CodigoServicoNacional;
  servico.CodigoTributacaoNacional = u.CodigoTributacaoNacional;
  TValores& v = servico.Valores;
  v.Aliquota = u.Aliquota;
  v.AliquotaDeducoes = u.AliquotaDeducoes;
  v.AliquotaPis = u.AliqRetPIS;
  v.AliquotaCofins = u.AliqRetCOFINS;
  v.AliquotaInss = u.AliqRetINSS;
  v.AliquotaIr = u.AliqRetIRRF;
  v.AliquotaCsll = u.AliqRetCSLL;
  v.RetidoCsll = u.RetidoCSLL;
  v.RetidoPis = u.RetidoPIS;
  v.RetidoCofins = u.RetidoCOFINS;
  v.RetidoInss = u.RetidoINSS;
  v.RetidoIr = u.RetidoIRRF;
  v.RetidoCpp = u.RetidoCPP;

  // Items of 100 and 50 turn a ValorServicos of 0 into 150, while a preset 140 stays. For the same
  // reason a second run does not double the totals, but neither does it refresh them after items
  // change.
  SeZero(v.QtdeDiaria, qtdeDiaria);
  SeZero(v.ValorTaxaTurismo, taxaTurismo);
  SeZero(v.ValorDeducoes, deducoes);
  SeZero(v.ValorRecebido, recebido);
  SeZero(v.ValorServicos, total);
  SeZero(v.DescontoCondicionado, descCond);
  SeZero(v.DescontoIncondicionado, descIncond);
  SeZero(v.BaseCalculo, base);
  SeZero(v.ValorPis, pis);
  SeZero(v.ValorCofins, cofins);
  SeZero(v.ValorInss, inss);
  SeZero(v.ValorIr, irrf);
  SeZero(v.ValorCsll, csll);
  SeZero(v.ValorIss, iss);
  SeZero(v.ValorIssRetido, issRetido);
}

std::string TNFSeWClass::FormatarItemServico(std::string_view Codigo, TFormatoItemListaServico Formato) const {
  if (Formato == TFormatoItemListaServico::filsNaoSeAplica) return std::string(Codigo);
  const std::string d = OnlyNumber(Codigo);
  const int64_t n = vero::rtl::StrToInt64Def(d, 0);
  std::string normal;
  // The length is taken from the digits as given, before the number conversion drops leading
  // zeros. "107" becomes "0107" and then "01.07"; "10701" becomes "010701" and then "01.07.01". A
  // code without digits yields "00.00".
  if (d.size() >= 5) {
    const std::string z = Zeros(vero::rtl::IntToStr(n), 6);
    normal = z.substr(0, 2) + "." + z.substr(2, 2) + "." + z.substr(4, 2);
  } else {
    const std::string z = Zeros(vero::rtl::IntToStr(n), 4);
    normal = z.substr(0, 2) + "." + z.substr(2, 2);
  }
  // Removes a single zero at most: "01.07" becomes "1.07", and "00.00" becomes "0.00".
  auto semZero = [](std::string s) {
    if (!s.empty() && s[0] == '0') s.erase(0, 1);
    return s;
  };
  switch (Formato) {
    case TFormatoItemListaServico::filsSemFormatacao: return OnlyNumber(normal);
    case TFormatoItemListaServico::filsComFormatacaoSemZeroEsquerda: return semZero(normal);
    case TFormatoItemListaServico::filsSemFormatacaoSemZeroEsquerda: return semZero(OnlyNumber(normal));
    default: return normal;
  }
}

double TNFSeWClass::NormatizarAliquota(double Aliquota, bool DividirPor100) const {
  // Below 1 the rate is read as a fraction, from 1 upwards as a percentage: 0.02 and 2 both give
  // 2, or 0.02 when the division is asked for.
  double r = Aliquota < 1 ? Aliquota * 100 : Aliquota;
  if (DividirPor100) r = r / 100;
  return r;
}

std::string TNFSeWClass::ObterNomeMunicipio(int32_t xMunicipio, std::string& xUF) const {
  return NomeMunicipioServicos(IniParams, xMunicipio, xUF);
}

void TNFSeWClass::CarregarTabServicos(bool SomenteSeNaoCarregada) {
  tabServicos_.Carregar(Provider, SomenteSeNaoCarregada);
}

std::string TNFSeWClass::ObterDescricaoServico(std::string_view Codigo) {
  return tabServicos_.Descricao(Provider, Codigo);
}

}  // namespace vero::documents::nfse
