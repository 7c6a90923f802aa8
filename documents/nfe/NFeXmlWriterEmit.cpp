// The parties and places of infNFe: issuer (emit), tax-office issue data
// (avulsa), recipient (dest), withdrawal and delivery places, the parties
// allowed to fetch the XML (autXML) and the agricultural group.

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/NFeXmlWriterComum.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfe {

namespace {

using F = TFormatoCampo;
namespace nfeConv = vknConversaoNFe;

constexpr std::string_view kMaximoOcorrencias = "Número de ocorrências maior que o máximo permitido - Máximo ";
constexpr std::string_view kXNomeHomologacao = "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
constexpr int kMaximoAutXML = 10;
constexpr int kMaximoDefensivo = 20;
constexpr int kCodigoBrasil = 1058;
constexpr int kCodigoExterior = 9999999;

using escrita::EmBranco;

std::string TextoIE(const std::string& IE) { return IE == "ISENTO" ? IE : vero::foundation::OnlyNumber(IE); }

// The same fields of retirada and entrega; the IDs differ by their letter.
template <typename TLocal>
void PreencherLocal(TNFeXmlWriter& w, TVozuXmlNode& no, char letra, const TLocal& local,
                    const TNFeXmlWriter::TMunicipioUF& mun) {
  auto id = [letra](std::string_view resto) { return std::string(1, letra) + std::string(resto); };
  no.AppendChild(w.AddCampoCNPJCPF(id("02"), id("02a"), local.CNPJCPF, true, false));
  no.AppendChild(w.AddCampo(F::fcTexto, id("02b"), "xNome", 2, 60, 0, local.xNome, "Razão social ou Nome"));
  no.AppendChild(w.AddCampo(F::fcTexto, id("03"), "xLgr", 2, 60, 1, local.xLgr, "Logradouro"));
  no.AppendChild(w.AddCampo(F::fcTexto, id("04"), "nro", 1, 60, 1,
                            CompletarCodigo3Digitos(w.Opcoes().AjustarTagNro, local.nro), "Número do Logradouro"));
  no.AppendChild(w.AddCampo(F::fcTexto, id("05"), "xCpl", 1, 60, 0, local.xCpl, "Complemento"));
  no.AppendChild(w.AddCampo(F::fcTexto, id("06"), "xBairro", 2, 60, 1, local.xBairro, "Bairro"));
  no.AppendChild(w.AddCampo(F::fcInteiro, id("07"), "cMun", 1, 7, 1, mun.cMun, "Código IBGE do município"));
  if (!CodigoMunicipioValido(mun.cMun))
    w.AdicionarAlerta(id("07"), "cMun", "Código IBGE do município", err_msg_invalido);
  no.AppendChild(w.AddCampo(F::fcTexto, id("08"), "xMun", 2, 60, 1, mun.xMun, "Nome do município"));
  no.AppendChild(w.AddCampo(F::fcTexto, id("09"), "UF", 2, 2, 1, mun.UF, "Sigla da UF"));
  if (!UFValida(mun.UF)) w.AdicionarAlerta(id("09"), "UF", "Sigla da UF", err_msg_invalido);
  no.AppendChild(w.AddCampo(F::fcInteiro, id("10"), "CEP", 8, 8, 0, local.CEP, "CEP"));
  no.AppendChild(w.AddCampo(F::fcInteiro, id("11"), "cPais", 1, 4, 0, local.cPais, "Código do País"));
  if (CodigoPaisValido(local.cPais) != 1)
    w.AdicionarAlerta(id("11"), "cPais", "Código do País", err_msg_invalido);
  no.AppendChild(w.AddCampo(F::fcTexto, id("12"), "xPais", 2, 60, 0, local.xPais, "Nome do País"));
  no.AppendChild(
      w.AddCampo(F::fcTexto, id("13"), "fone", 6, 14, 0, vero::foundation::OnlyNumber(local.fone), "Telefone"));
  no.AppendChild(w.AddCampo(F::fcTexto, id("14"), "email", 1, 60, 0, local.email, "Endereço de E-mail"));
  no.AppendChild(w.AddCampo(F::fcTexto, id("15"), "IE", 2, 14, 0, vero::foundation::OnlyNumber(local.IE),
                            "Inscrição Estadual"));
}

}  // namespace

TNFeXmlWriter::TMunicipioUF TNFeXmlWriter::AjustarMunicipioUF(int cPais, const std::string& UF,
                                                             const std::string& xMun, int cMun) {
  TMunicipioUF r{cMun, xMun, UF};
  if (cPais != 0 && cPais != kCodigoBrasil) r = {kCodigoExterior, "EXTERIOR", "EX"};
  if (!Opcoes().NormatizarMunicipios) return r;
  if (r.cMun == 0 && r.xMun != "EXTERIOR") {
    // The table refuses an empty name with an exception; the writer never
    // stops, so the code stays 0 and becomes an alert.
    if (!r.xMun.empty()) r.cMun = ObterCodigoMunicipio(r.xMun, r.UF, Opcoes().PathArquivoMunicipios);
  } else if (r.xMun.empty() && r.cMun != kCodigoExterior) {
    std::string uf;
    r.xMun = ObterNomeMunicipio(r.cMun, uf, Opcoes().PathArquivoMunicipios);
    r.UF = uf;
  }
  return r;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarEmit() {
  const TEmit& emit = nfe_->emit;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("emit");
  no->AppendChild(AddCampoCNPJCPF("C02", "C02a", emit.CNPJCPF, true, true));
  no->AppendChild(AddCampo(F::fcTexto, "C03", "xNome", 2, 60, 1, emit.xNome, "Razão social ou Nome"));
  no->AppendChild(AddCampo(F::fcTexto, "C04", "xFant", 1, 60, 0, emit.xFant, "Nome fantasia"));
  no->AppendChild(GerarEnderEmit());
  no->AppendChild(AddCampo(F::fcTexto, "C17", "IE", 0, 14, 1, TextoIE(emit.IE), "Inscrição Estadual"));
  if (Opcoes().ValidarInscricoes && nfe_->ide.procEmi != TVozuProcessoEmissao::peAvulsaFisco) {
    if (emit.IE.empty())
      AdicionarAlerta("C17", "IE", "Inscrição Estadual", err_msg_vazio);
    else if (!IEValida(emit.IE, vero::foundation::CodigoUFparaUF(nfe_->ide.cUF)))
      AdicionarAlerta("C17", "IE", "Inscrição Estadual", err_msg_invalido);
  }
  no->AppendChild(
      AddCampo(F::fcTexto, "C18", "IEST", 2, 14, 0, emit.IEST, "Inscrição Estadual do Substituto tributário"));
  no->AppendChild(AddCampo(F::fcTexto, "C19", "IM", 1, 15, 0, emit.IM, "Inscrição Municipal"));
  if (!emit.IM.empty())
    no->AppendChild(
        AddCampo(F::fcTexto, "C20", "CNAE", 7, 7, 0, emit.CNAE, "Classificação Nacional de Atividades Econômicas"));
  if (nfe_->infNFe.versao >= 2.00)
    no->AppendChild(
        AddCampo(F::fcTexto, "C21", "CRT", 1, 1, 1, nfeConv::CRTToStr(emit.CRT), "Código de Regime Tributário"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarEnderEmit() {
  const TenderEmit& e = nfe_->emit.enderEmit;
  const TMunicipioUF mun = AjustarMunicipioUF(kCodigoBrasil, e.UF, e.xMun, e.cMun);
  std::unique_ptr<TVozuXmlNode> no = CreateElement("enderEmit");
  no->AppendChild(AddCampo(F::fcTexto, "C06", "xLgr", 2, 60, 1, e.xLgr, "Logradouro"));
  no->AppendChild(AddCampo(F::fcTexto, "C07", "nro", 1, 60, 1, CompletarCodigo3Digitos(Opcoes().AjustarTagNro, e.nro),
                           "Número do Logradouro"));
  no->AppendChild(AddCampo(F::fcTexto, "C08", "xCpl", 1, 60, 0, e.xCpl, "Complemento"));
  no->AppendChild(AddCampo(F::fcTexto, "C09", "xBairro", 2, 60, 1, e.xBairro, "Bairro"));
  no->AppendChild(AddCampo(F::fcInteiro, "C10", "cMun", 1, 7, 1, mun.cMun, "Código IBGE do município"));
  if (!CodigoMunicipioValido(mun.cMun)) AdicionarAlerta("C10", "cMun", "Código IBGE do município", err_msg_invalido);
  no->AppendChild(AddCampo(F::fcTexto, "C11", "xMun", 2, 60, 1, mun.xMun, "Nome do município"));
  no->AppendChild(AddCampo(F::fcTexto, "C12", "UF", 2, 2, 1, mun.UF, "Sigla da UF"));
  if (!UFValida(mun.UF)) AdicionarAlerta("C12", "UF", "Sigla da UF", err_msg_invalido);
  no->AppendChild(AddCampo(F::fcInteiro, "C13", "CEP", 8, 8, 1, e.CEP, "CEP"));
  no->AppendChild(AddCampo(F::fcInteiro, "C14", "cPais", 4, 4, 0, kCodigoBrasil, "Código do País"));
  no->AppendChild(AddCampo(F::fcTexto, "C15", "xPais", 1, 60, 0, e.xPais, "Nome do País"));
  no->AppendChild(AddCampo(F::fcTexto, "C16", "fone", 6, 14, 0, vero::foundation::OnlyNumber(e.fone), "Telefone"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarAvulsa() {
  const TAvulsa& a = nfe_->avulsa;
  if (EmBranco(a.CNPJ)) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("avulsa");
  no->AppendChild(AddCampo(F::fcTexto, "D02", "CNPJ", 14, 14, 1, a.CNPJ, "CNPJ(MF)"));
  no->AppendChild(AddCampo(F::fcTexto, "D03", "xOrgao", 1, 60, 1, a.xOrgao, "Orgão emitente"));
  no->AppendChild(AddCampo(F::fcTexto, "D04", "matr", 1, 60, 1, a.matr, "Matrícula do agente"));
  no->AppendChild(AddCampo(F::fcTexto, "D05", "xAgente", 1, 60, 0, a.xAgente, "Nome do agente"));
  no->AppendChild(AddCampo(F::fcTexto, "D06", "fone", 6, 14, 1, vero::foundation::OnlyNumber(a.fone), "Telefone"));
  no->AppendChild(AddCampo(F::fcTexto, "D07", "UF", 2, 2, 1, a.UF, "Sigla da UF"));
  if (!UFValida(a.UF)) AdicionarAlerta("D07", "UF", "Sigla da UF", err_msg_invalido);
  no->AppendChild(
      AddCampo(F::fcTexto, "D08", "nDAR", 1, 60, 0, a.nDAR, "Número do Documento Arrecadação de Receita"));
  no->AppendChild(AddCampo(F::fcData, "D09", "dEmi", 10, 10, 0, TVariant::DataHora(a.dEmi), "Data de emissão"));
  no->AppendChild(AddCampo(F::fcDecimal2, "D10", "vDAR", 1, 15, 1, a.vDAR.ToDouble(),
                           "Valor total constante no Documento de arrecadação de Receita"));
  no->AppendChild(AddCampo(F::fcTexto, "D11", "repEmi", 1, 60, 0, a.repEmi, "Repartição Fiscal emitente"));
  no->AppendChild(AddCampo(F::fcData, "D12", "dPag", 10, 10, 0, TVariant::DataHora(a.dPag),
                           "Data de pagamento do Documento de Arrecadação"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarDest() {
  TNFe& nfe = *nfe_;
  TDest& dest = nfe.dest;
  const double versao = nfe.infNFe.versao;
  const bool modelo55 = nfe.ide.mod == 55;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("dest");

  const int cPais = dest.enderDest.cPais;
  const bool estrangeiro =
      versao >= 3.00 && (!dest.idEstrangeiro.empty() || (cPais != 0 && cPais != kCodigoBrasil));
  if (estrangeiro)
    no->AppendChild(AddCampo(F::fcTexto, "E03a", "idEstrangeiro", 0, 20, 1, dest.idEstrangeiro,
                             "Documento de Identificação do Estrangeiro"));
  else
    no->AppendChild(AddCampoCNPJCPF("E02", "E03", dest.CNPJCPF, modelo55, true));

  if (nfe.ide.tpAmb == TVozuTipoAmbiente::taHomologacao) dest.xNome = kXNomeHomologacao;
  no->AppendChild(
      AddCampo(F::fcTexto, "E04", "xNome", 2, 60, modelo55 ? 1 : 0, dest.xNome, "Razão social ou Nome"));

  std::string ufDest;
  if (modelo55 || !dest.enderDest.xLgr.empty()) no->AppendChild(GerarEnderDest(ufDest));

  if (versao >= 3.10)
    no->AppendChild(AddCampo(F::fcTexto, "E16a", "indIEDest", 1, 1, 1, VozuDFeConversao::indIEDestToStr(dest.indIEDest),
                             "Indicador da IE do Destinatário"));
  else
    dest.indIEDest = TindIEDest::inContribuinte;

  if (dest.indIEDest != TindIEDest::inIsento && (!dest.IE.empty() || versao < 3.00)) {
    const bool soBrancos = !dest.IE.empty() && EmBranco(dest.IE);
    if (!(nfe.ide.mod == 65 && soBrancos))
      no->AppendChild(AddCampo(F::fcTexto, "E17", "IE", 0, 14, 1, TextoIE(dest.IE), "Inscrição Estadual"));
    if (Opcoes().ValidarInscricoes && !dest.IE.empty() && dest.IE != "ISENTO" && !IEValida(dest.IE, ufDest))
      AdicionarAlerta("E17", "IE", "Inscrição Estadual", err_msg_invalido);
  }

  no->AppendChild(AddCampo(F::fcTexto, "E18", "ISUF", 8, 9, 0, dest.ISUF, "Inscrição na SUFRAMA"));
  if (Opcoes().ValidarInscricoes && !dest.ISUF.empty()) {
    // The check converts the first nine characters; one that is not a
    // digit makes the registration invalid, not a failed generation.
    bool valida = false;
    try {
      valida = DigitoMod11NoveValido(dest.ISUF);
    } catch (const vero::rtl::Exception&) {
      valida = false;
    }
    if (!valida) AdicionarAlerta("E18", "ISUF", "Inscrição na SUFRAMA", err_msg_invalido);
  }
  no->AppendChild(AddCampo(F::fcTexto, "E18a", "IM", 1, 15, 0, dest.IM, "Inscrição Municipal"));
  no->AppendChild(AddCampo(F::fcTexto, "E19", "email", 1, 60, 0, dest.email, "Endereço de E-mail"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarEnderDest(std::string& UFDest) {
  const TEnderDest& e = nfe_->dest.enderDest;
  const TMunicipioUF mun = AjustarMunicipioUF(e.cPais, e.UF, e.xMun, e.cMun);
  UFDest = mun.UF;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("enderDest");
  no->AppendChild(AddCampo(F::fcTexto, "E06", "xLgr", 2, 60, 1, e.xLgr, "Logradouro"));
  no->AppendChild(AddCampo(F::fcTexto, "E07", "nro", 1, 60, 1, CompletarCodigo3Digitos(Opcoes().AjustarTagNro, e.nro),
                           "Número do Logradouro"));
  no->AppendChild(AddCampo(F::fcTexto, "E08", "xCpl", 1, 60, 0, e.xCpl, "Complemento"));
  no->AppendChild(AddCampo(F::fcTexto, "E09", "xBairro", 1, 60, 1, e.xBairro, "Bairro"));
  no->AppendChild(AddCampo(F::fcInteiro, "E10", "cMun", 1, 7, 1, mun.cMun, "Código IBGE do município"));
  if (!CodigoMunicipioValido(mun.cMun)) AdicionarAlerta("E10", "cMun", "Código IBGE do município", err_msg_invalido);
  no->AppendChild(AddCampo(F::fcTexto, "E11", "xMun", 2, 60, 1, mun.xMun, "Nome do município"));
  no->AppendChild(AddCampo(F::fcTexto, "E12", "UF", 2, 2, 1, mun.UF, "Sigla da UF"));
  if (!UFValida(mun.UF)) AdicionarAlerta("E12", "UF", "Sigla da UF", err_msg_invalido);
  no->AppendChild(AddCampo(F::fcInteiro, "E13", "CEP", 8, 8, 0, e.CEP, "CEP"));
  no->AppendChild(AddCampo(F::fcInteiro, "E14", "cPais", 2, 4, 0, e.cPais, "Código do País"));
  if (CodigoPaisValido(e.cPais) != 1) AdicionarAlerta("E14", "cPais", "Código do País", err_msg_invalido);
  no->AppendChild(AddCampo(F::fcTexto, "E15", "xPais", 2, 60, 0, e.xPais, "Nome do País"));
  no->AppendChild(AddCampo(F::fcTexto, "E16", "fone", 6, 14, 0, vero::foundation::OnlyNumber(e.fone), "Telefone"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarRetirada() {
  const TRetirada& r = nfe_->retirada;
  if (EmBranco(r.xLgr)) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("retirada");
  PreencherLocal(*this, *no, 'F', r, AjustarMunicipioUF(r.cPais, r.UF, r.xMun, r.cMun));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarEntrega() {
  const TEntrega& e = nfe_->entrega;
  if (EmBranco(e.xLgr)) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("entrega");
  PreencherLocal(*this, *no, 'G', e, AjustarMunicipioUF(e.cPais, e.UF, e.xMun, e.cMun));
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarAutXML() {
  const TautXMLCollection& lista = nfe_->autXML;
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TautXMLCollectionItem* item : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("autXML");
    no->AppendChild(AddCampoCNPJCPF("G51", "G52", item->CNPJCPF, true, true));
    result.push_back(std::move(no));
  }
  if (lista.Count() > kMaximoAutXML)
    AdicionarAlerta("G50", "autXML", "", std::string(kMaximoOcorrencias) + std::to_string(kMaximoAutXML));
  return result;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarAgropecuario() {
  const Tagropecuario& agro = nfe_->agropecuario;
  if (agro.defensivo.Count() > 0) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("agropecuario");
    for (const TdefensivoCollectionItem* item : agro.defensivo) {
      TVozuXmlNode* d = no->AppendChild(CreateElement("defensivo"));
      d->AppendChild(AddCampo(F::fcTexto, "ZF03", "nReceituario", 1, 30, 1, item->nReceituario));
      d->AppendChild(AddCampo(F::fcTexto, "ZF03a", "CPFRespTec", 1, 11, 1, item->CPFRespTec));
    }
    if (agro.defensivo.Count() > kMaximoDefensivo)
      AdicionarAlerta("ZF02", "defensivo", "", std::string(kMaximoOcorrencias) + std::to_string(kMaximoDefensivo));
    return no;
  }
  const TguiaTransito& guia = agro.guiaTransito;
  if (guia.tpGuia == TtpGuia::tpgNenhum) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("agropecuario");
  TVozuXmlNode* g = no->AppendChild(CreateElement("guiaTransito"));
  g->AppendChild(AddCampo(F::fcTexto, "ZF06", "tpGuia", 0, 1, 1, nfeConv::TpGuiaToStr(guia.tpGuia)));
  g->AppendChild(AddCampo(F::fcTexto, "ZF05", "UFGuia", 0, 2, 1, guia.UFGuia));
  g->AppendChild(AddCampo(F::fcTexto, "ZF07", "serieGuia", 1, 9, 0, guia.serieGuia));
  g->AppendChild(AddCampoInteiroDeTexto("ZF08", "nGuia", 1, 9, guia.nGuia, ""));
  return no;
}

}  // namespace vero::documents::nfe
