#include "documents/nfse/layouts/DBSeller/DBSellerWriter.h"

#include "documents/nfse/layouts/Comum/Anexar.h"
#include "documents/nfse/VozuNFSeXPaises.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Campos.h"
#include "documents/nfse/layouts/Comum/ServicoV2.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;
namespace conv = VozuNFSeXConversao;
using F = TFormatoCampo;

// The trimmed text, or the fallback when it is blank.
std::string OuEntao(const std::string& texto, const std::string& reserva) {
  return vero::rtl::Trim(texto).empty() ? reserva : texto;
}

// The State of the IBGE code in a 44-digit access key's first two digits.
std::string UFDaChave(const std::string& chave) {
  return fnd::CodigoUFparaUF(vero::rtl::StrToIntDef(chave.substr(0, std::min<size_t>(2, chave.size())), 0));
}


namespace v2 = abrasfv2;
using W2 = TNFSeW_ABRASFv2;

// The service's own PIS/COFINS pair wins over the federal group's.
void GerarPisCofins(W2& w, TVozuXmlNode& no) {
  const TValores& v = w.NFSe->Servico.Valores;
  std::string cst, retencao;
  if (v.CSTPis != TCSTPis::cstPisVazio) {
    cst = conv::CSTPisToStr(v.CSTPis);
    retencao = conv::tpRetPisCofinsToStr(v.tpRetPisCofins);
  } else if (v.tribFed.CST != TCST::cstVazio) {
    cst = conv::CSTToStr(v.tribFed.CST);
    retencao = conv::tpRetPisCofinsToStr(v.tribFed.tpRetPisCofins);
  }
  if (cst.empty()) return;
  Anexar(no, w.AddCampo(F::fcTexto, "#30", "CSTPisCofins", 2, 2, 1, cst, ""));
  Anexar(no, w.AddCampo(F::fcTexto, "#31", "TpRetPisCofins", 1, 1, 1, retencao, ""));
}

// No withholding flags or rates; its own ids and descriptions, the PIS/COFINS
// codes after the CSLL and the amount received at the end.
constexpr TLinhaV2 kValoresDBSeller[] = {
    v2::ComDescricao(v2::kValorServicos, "Valor do Serviço"),
    v2::ComDescricao(v2::kValorDeducoes, "Valor das deduções para ISSQN"),
    v2::kValorPis,
    v2::kValorCofins,
    v2::kValorInss,
    v2::kValorIr,
    v2::kValorCsll,
    v2::GrupoV2(GerarPisCofins),
    v2::ComDescricao(v2::ComID(v2::kOutrasRetencoes, "#23"), "Valor de Outras Retenções"),
    v2::ComDescricao(v2::ComID(v2::kValTotTributos, "#23"), ""),
    v2::ComDescricao(v2::kValorIss, "Valor do Imposto sobre Serviço"),
    v2::ComDescricao(v2::ComTamanho(v2::kAliquota, 1, 5), "Alíquota"),
    v2::ComDescricao(v2::kDescontoIncondicionado, "Valor Desconto Incondicionado"),
    v2::ComDescricao(v2::kDescontoCondicionado, "Valor Desconto Condicionado"),
    v2::Dinheiro("vReceb", "#29", v2::Valor<&TValores::ValorRecebido>, "", nullptr, 0),
};


// The reform's operation and class codes after the NBS code (the declaration
// group's, else the service's), the description and city in their second
// places, ExigibilidadeISS followed by IdentifNaoExigibilidade; its own ids
// and descriptions.
constexpr TLinhaV2 kServicoDBSeller[] = {
    v2::ComID(v2::kIssRetido, "#20"),
    v2::ComDescricao(v2::ComID(v2::kResponsavelRetencao, "#21"), "Indicador de Responsável pela Retenção"),
    v2::ComDescricao(v2::kItemListaServico, "Código do Item da Lista Prestação de Serviços"),
    v2::ComDescricao(v2::ComTamanho(v2::kCodigoCnae, 1, 9), "Classificação Nacional de Atividades Econômicas"),
    v2::ComDescricao(v2::kCodigoTributacaoMunicipio, "Codigo de tributação pelo ISSQN do municipio"),
    v2::ComDescricao(v2::kCodigoNbsComoEsta, ""),
    v2::Linha({"cIndOp", "#39", F::fcTexto, 6, 6, 1, {},
               {[](const W2& w) { return TVariant(OuEntao(w.NFSe->IBSCBS.cIndOp, v2::Servico(w).cIndOp)); }}, ""}),
    v2::Linha({"cClassTrib", "#40", F::fcTexto, 6, 6, 1, {},
               {[](const W2& w) {
                 return TVariant(OuEntao(w.NFSe->IBSCBS.valores.trib.gIBSCBS.cClassTrib, v2::Servico(w).cClassTrib));
               }},
               ""}),
    v2::ComID(v2::kDiscriminacaoFinal, "#33"),
    v2::ComDescricao(v2::ComID(v2::kCodigoMunicipioFinal, "#34"), "Código IBGE do município"),
    v2::kCodigoPaisServico,
    kExigibilidadeENaoExigibilidade,
    v2::ComDescricao(v2::ComID(v2::kMunicipioIncidencia, "#37"), "Municipio de Incidencia"),
    v2::ComID(v2::kNumeroProcesso, "#38"),
};

}  // namespace

void TNFSeW_DBSeller204::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

std::unique_ptr<TVozuXmlNode> TNFSeW_DBSeller204::GerarInfDeclaracaoPrestacaoServico() {
  auto no = TNFSeW_ABRASFv2::GerarInfDeclaracaoPrestacaoServico();
  const TDocDeducaoCollection& docs = NFSe->Servico.Valores.DocDeducao;
  for (int i = 0; i < docs.Count(); ++i) no->AppendChild(GerarDeducao(*docs.Items(i)));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_DBSeller204::GerarDeducao(const TDocDeducaoCollectionItem& d) {
  auto no = CreateElement("Deducao");
  Anexar(*no, Campo(F::fcTexto, "#1", "TipoDeducao", 1, 2, 0, Provider.tpDedRedToStr(d.tpDedRed), "Tipo de Dedução"));
  Anexar(*no, Campo(F::fcTexto, "#2", "DescricaoDeducao", 1, 150, 0, d.xDescOutDed, "Descrição da Dedução"));
  auto ident = CreateElement("IdentificacaoDocumentoDeducao");
  if (!d.NFSeMun.cMunNFSeMun.empty()) {
    auto g = CreateElement("IdentificacaoNfse");
    Anexar(*g, Campo(F::fcInteiro, "#1", "CodigoMunicipioGerador", 1, 7, 1, d.NFSeMun.cMunNFSeMun,
                     "Código do Município Gerador"));
    // Up to 15 digits: a 64-bit number.
    Anexar(*g, AddCampo(F::fcInteiro64, "#2", "NumeroNfse", 1, 15, 1, d.NFSeMun.nNFSeMun, "Número da NFS-e"));
    Anexar(*g, Campo(F::fcTexto, "#3", "CodigoVerificacao", 1, 9, 0, d.NFSeMun.cVerifNFSeMun, "Código de Verificação"));
    ident->AppendChild(std::move(g));
  } else if (!d.chNFe.empty()) {
    auto g = CreateElement("IdentificacaoNfe");
    Anexar(*g, Campo(F::fcInteiro, "#1", "NumeroNfe", 1, 9, 1, d.nDocFisc, "Número da NF-e"));
    Anexar(*g, Campo(F::fcTexto, "#2", "UfNfe", 2, 2, 1, UFDaChave(d.chNFe), "UF da NF-e"));
    Anexar(*g, Campo(F::fcTexto, "#3", "ChaveAcessoNfe", 44, 44, 0, d.chNFe, "Chave de Acesso da NF-e"));
    ident->AppendChild(std::move(g));
  } else {
    auto g = CreateElement("OutroDocumento");
    Anexar(*g, Campo(F::fcTexto, "#1", "IdentificacaoDocumento", 1, 255, 1, d.nDoc, "Identificação do Documento"));
    ident->AppendChild(std::move(g));
  }
  no->AppendChild(std::move(ident));
  auto fornecedor = CreateElement("DadosFornecedor");
  if (!d.fornec.Identificacao.NIF.empty()) {
    auto g = CreateElement("FornecedorExterior");
    Anexar(*g, Campo(F::fcTexto, "#1", "NifFornecedor", 1, 40, 0, d.fornec.Identificacao.NIF, "NIF do Fornecedor"));
    Anexar(*g, Campo(F::fcTexto, "#2", "CodigoPais", 1, 4, 1, std::to_string(d.fornec.Endereco.CodigoPais),
                     "Código do País"));
    fornecedor->AppendChild(std::move(g));
  } else {
    auto g = CreateElement("IdentificacaoFornecedor");
    Anexar(*g, GerarCPFCNPJ(d.fornec.Identificacao.CNPJCPF));
    fornecedor->AppendChild(std::move(g));
  }
  no->AppendChild(std::move(fornecedor));
  return no;
}

TTabelaV2 TNFSeW_DBSeller204::LinhasServico() const { return kServicoDBSeller; }

TTabelaV2 TNFSeW_DBSeller204::LinhasValores() const { return kValoresDBSeller; }

std::unique_ptr<TVozuXmlNode> TNFSeW_DBSeller204::GerarIntermediarioServico() {
  auto no = TNFSeW_ABRASFv2::GerarIntermediarioServico();
  if (!no) return no;
  const TDadosIntermediario& i = NFSe->Intermediario;
  const TEndereco& e = i.Endereco;
  auto campo = [&](std::string_view id, std::string_view tag, int16_t min, int16_t max, const TVariant& valor,
                   F formato = F::fcTexto) { Anexar(*no, Campo(formato, id, tag, min, max, 0, valor, "")); };
  campo("#50", "Cep", 1, 8, e.CEP);
  if (i.CodigoMunicipio == "9999999") {
    campo("#51", "NIF", 1, 40, i.IdentificacaoIntermediario.NIF);
    campo("#51", "cPais", 1, 4, e.CodigoPais, F::fcInteiro);
    campo("#51", "cEndPost", 1, 11, e.CEP);
    campo("#51", "xCidade", 1, 60, e.xMunicipio);
    campo("#51", "xEstProvReg", 1, 60, e.UF);
  } else {
    campo("#51", "xLgr", 1, 255, e.Endereco);
    campo("#51", "nro", 1, 60, e.Numero);
    campo("#51", "xCpl", 1, 156, e.Complemento);
    campo("#51", "xBairro", 1, 60, e.Bairro);
  }
  campo("#51", "fone", 6, 20, i.Contato.Telefone);
  campo("#51", "email", 1, 80, i.Contato.Email);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_DBSeller204::GerarEvento() {
  const TEvento& ev = NFSe->Servico.Evento;
  if (vero::rtl::Trim(ev.xNome).empty() && vero::rtl::Trim(ev.idAtvEvt).empty()) return nullptr;
  auto no = CreateElement("Evento");
  if (!ev.xNome.empty())
    Anexar(*no, Campo(F::fcTexto, "#1", "DescricaoEvento", 1, 255, 1, ev.xNome, ""));
  else
    Anexar(*no, Campo(F::fcTexto, "#1", "IdentificacaoEvento", 1, 255, 1, ev.idAtvEvt, ""));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_DBSeller204::GerarEnderecoExterior() {
  const TEndereco& e = NFSe->Tomador.Endereco;
  auto no = CreateElement("EnderecoExterior");
  auto campo = [&](std::string_view tag, int16_t min, int16_t max, const std::string& valor) {
    Anexar(*no, Campo(F::fcTexto, "#1", tag, min, max, 0, valor, ""));
  };
  campo("CodigoPais", 2, 2, CodigoPaisToISOAlfa2(e.CodigoPais));
  campo("cEndPost", 1, 11, e.CEP);
  campo("xCidade", 1, 60, e.xMunicipio);
  campo("xEstProvReg", 1, 60, e.UF);
  campo("xLgr", 1, 255, e.Endereco);
  campo("nro", 1, 60, e.Numero);
  campo("xBairro", 1, 60, e.Bairro);
  return no;
}

// The NFS-e document itself; the note's Id is left as it was.
bool TNFSeW_DBSellerAPIPropria::GerarXml() {
  if (NFSe == nullptr) return false;
  const std::string id = NFSe->InfID.ID;
  const bool ok = GerarXmlNFSe();
  NFSe->InfID.ID = id;
  return ok;
}

}  // namespace vero::documents::nfse
