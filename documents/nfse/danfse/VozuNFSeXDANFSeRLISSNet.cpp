#include "documents/nfse/danfse/VozuNFSeXDANFSeRLISSNet.h"

#include <filesystem>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/danfse/VozuNFSeXDANFSeRLClass.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::nfse::danfse {

using namespace vero::documents::report;
using foundation::FormatarCEP;
using foundation::FormatarCNPJouCPF;
using foundation::FormatarFone;
using rtl::FormatDateTime;
using rtl::Trim;

namespace {
constexpr double kLargura = 740;
}

TfrlXDANFSeRLISSnet::TfrlXDANFSeRLISSnet() {
  Title = "DANFSe";
  BeforePrint = Handler(&TfrlXDANFSeRLISSnet::RLNFSeBeforePrint);
  CriarCabecalho();
  CriarPartes();
  CriarItens();
  CriarResumo();
}

void TfrlXDANFSeRLISSnet::CriarCabecalho() {
  rlbCabecalho = &AddBand("rlbCabecalho", TRLBandType::btHeader, 72);
  rlbCabecalho->BeforePrint = Handler(&TfrlXDANFSeRLISSnet::rlbCabecalhoBeforePrint);
  TRLBand& b = *rlbCabecalho;
  Moldura(b);
  rliLogo = &b.Add<TRLImage>("rliLogo", 7, 4, 70, 62);
  rliLogo->Center = rliLogo->Scaled = true;
  rlmPrefeitura1 = &Rotulo(b, "rlmPrefeitura1", "", 85, 8, 400, 16, 11, true);
  rlmPrefeitura2 = &Rotulo(b, "rlmPrefeitura2", "", 85, 28, 400, 14, 9);
  rlmPrefeitura3 = &Rotulo(b, "rlmPrefeitura3", "", 85, 46, 400, 14, 9);
  b.Add<TRLDraw>("", 490, 0, 100, 72);
  Rotulo(b, "", "Nota FIscal de Serviço", 492, 20, 96, 12, 7, true).Alignment = TRLAlignment::taCenter;
  Rotulo(b, "", "Eletrônica - NFS-e", 492, 34, 96, 12, 7, true).Alignment = TRLAlignment::taCenter;
  Rotulo(b, "", "Série do Documento", 595, 4, 140, 10, 6, true);
  rllSerie = &Rotulo(b, "rllSerie", "", 595, 15, 140, 12, 8);
  Rotulo(b, "", "Número do Documento", 595, 36, 140, 10, 6, true);
  rllNumNF0 = &Rotulo(b, "rllNumNF0", "", 595, 47, 140, 16, 12, true);
}

void TfrlXDANFSeRLISSnet::CriarPartes() {
  rlbPrestador = &AddBand("rlbPrestador", TRLBandType::btTitle, 130);
  rlbPrestador->BeforePrint = Handler(&TfrlXDANFSeRLISSnet::rlbPrestadorBeforePrint);
  TRLBand& p = *rlbPrestador;
  Moldura(p);
  Rotulo(p, "", "Dados do Prestador de Serviço", 5, 2, 400, 12, 8, true);
  rliPrestLogo = &p.Add<TRLImage>("rliPrestLogo", 5, 16, 70, 70);
  rliPrestLogo->Center = rliPrestLogo->Scaled = true;
  rllPrestNome = &Rotulo(p, "rllPrestNome", "", 80, 16, 330, 13, 9, true);
  rllPrestFantasia = &Rotulo(p, "rllPrestFantasia", "", 81, 30, 330, 12, 8);
  rllPrestEndereco = &Memo(p, "rllPrestEndereco", 90, 44, 320, 24, 7);
  lblPrestCNPJ = &Rotulo(p, "lblPrestCNPJ", "CPF/CNPJ:", 90, 80, 50, 11, 7, true);
  rllPrestCNPJ = &Rotulo(p, "rllPrestCNPJ", "", 142, 80, 120, 11, 8);
  lblPrestIM = &Rotulo(p, "lblPrestIM", "I.M.:", 90, 93, 30, 11, 7, true);
  rllPrestInscMunicipal = &Rotulo(p, "rllPrestInscMunicipal", "", 122, 93, 120, 11, 8);
  Rotulo(p, "", "I.E.:", 250, 93, 25, 11, 7, true);
  rllPrestInscEstadual = &Rotulo(p, "rllPrestInscEstadual", "", 277, 93, 120, 11, 8);
  const auto dado = [&](const char* cap, double top) {
    Rotulo(p, "", cap, 415, top, 200, 10, 6, true);
    return &Rotulo(p, "", "", 415, top + 10, 200, 12, 8);
  };
  rllEmissao = dado("Data de Geração da NFS-e", 4);
  rllCompetencia = dado("Data de Competência/Emissão", 28);
  rllCodVerificacao = dado("Cód de Autenticidade", 52);
  rllRespRetencao = dado("Responsável pela Retenção", 76);
  rlImgQrCode = &p.Add<TRLQRCode>("rlImgQrCode", 620, 5, 115, 115);
  rlImgQrCode->EncodingMode = 5;

  rlbDadosNota = &AddBand("rlbDadosNota", TRLBandType::btTitle, 62);
  rlbDadosNota->BeforePrint = Handler(&TfrlXDANFSeRLISSnet::rlbDadosNotaBeforePrint);
  TRLBand& d = *rlbDadosNota;
  Moldura(d);
  Rotulo(d, "", "Identificação da Nota Fiscal Eletrônica", 5, 2, 400, 12, 8, true);
  const auto celula = [&](const char* cap, double left, double top, double width) {
    Rotulo(d, "", cap, left, top, width, 10, 6, true);
    return &Rotulo(d, "", "", left, top + 10, width, 12, 8);
  };
  rllNatOperacao = celula("Natureza da Operação", 5, 16, 360);
  rllNumeroRPS = celula("Número do RPS", 370, 16, 120);
  celula("Série do RPS", 495, 16, 240)->Caption = "RPS - Recibo Provisórios de Serviço";
  rllDataRPS = celula("Data de Emissão do RPS", 5, 39, 180);
  rllLocalServico = celula("Local dos Serviços", 190, 39, 270);
  rllMunicipioIncidencia = celula("Município Incidência", 465, 39, 270);

  rlbTomador = &AddBand("rlbTomador", TRLBandType::btTitle, 86);
  rlbTomador->BeforePrint = Handler(&TfrlXDANFSeRLISSnet::rlbTomadorBeforePrint);
  TRLBand& t = *rlbTomador;
  Moldura(t);
  Rotulo(t, "", "Dados do Tomador de Serviço", 5, 2, 400, 12, 8, true);
  const auto campo = [&](const char* cap, double left, double top, double wc, double wv) {
    Rotulo(t, "", cap, left, top, wc, 11, 7, true);
    return &Rotulo(t, "", "", left + wc + 2, top, wv, 11, 8);
  };
  rllTomaNome = campo("Nome/Razão Social:", 5, 16, 95, 630);
  lbIdentificacao = &Rotulo(t, "lbIdentificacao", "CPF/CNPJ:", 5, 29, 55, 11, 7, true);
  rllTomaCNPJ = &Rotulo(t, "rllTomaCNPJ", "", 62, 29, 130, 11, 8);
  rllTomaInscMunicipal = campo("I.M.:", 200, 29, 30, 180);
  rllTomaInscEstadual = campo("I.E.:", 420, 29, 30, 280);
  rllTomaEndereco = campo("Endereço:", 5, 42, 55, 480);
  rllTomaCEP = campo("CEP:", 550, 42, 30, 150);
  rllTomaComplemento = campo("Complemento:", 5, 55, 70, 260);
  rllTomaMunicipio = campo("Município:", 345, 55, 55, 250);
  rllTomaUF = campo("UF:", 660, 55, 20, 50);
  rllTomaTelefone = campo("Telefone:", 5, 68, 55, 200);
  rllTomaEmail = campo("E-mail:", 270, 68, 40, 420);
}

void TfrlXDANFSeRLISSnet::CriarItens() {
  rlbHeaderItens = &AddBand("rlbHeaderItens", TRLBandType::btColumnHeader, 16);
  Rotulo(*rlbHeaderItens, "", "Descrição dos Serviços", 5, 2, 400, 12, 8, true);
  rlbHeaderItensDetalhado = &AddBand("rlbHeaderItensDetalhado", TRLBandType::btColumnHeader, 16);
  const struct {
    const char* texto;
    double left, width;
  } cab[] = {{"Qtde", 5, 60}, {"Descrição", 70, 480}, {"Valor", 555, 85}, {"Total", 650, 85}};
  for (const auto& c : cab) Rotulo(*rlbHeaderItensDetalhado, "", c.texto, c.left, 2, c.width, 12, 7, true);

  rlbItens = &AddBand("rlbItens", TRLBandType::btDetail, 20);
  rlbItens->AutoExpand = true;
  rlbItens->BeforePrint = Handler(&TfrlXDANFSeRLISSnet::rlbItensBeforePrint);
  rlmDescricao = &Memo(*rlbItens, "rlmDescricao", 5, 3, 730, 14, 8);

  subItens = &AddSubDetail("subItens");
  subItens->OnDataRecord = [this](TRLSubDetail& s, int n, bool& eof) { LacoItens(s, n, eof); };
  rlbItensServico = &subItens->AddBand("rlbItensServico", TRLBandType::btDetail, 16);
  rlbItensServico->AutoExpand = true;
  rlbItensServico->BeforePrint = Handler(&TfrlXDANFSeRLISSnet::rlbItensServicoBeforePrint);
  TRLBand& i = *rlbItensServico;
  txtServicoQtde = &Rotulo(i, "txtServicoQtde", "", 5, 2, 60, 12, 8);
  rlmServicoDescricao = &Memo(i, "rlmServicoDescricao", 70, 2, 480, 12, 8);
  txtServicoUnitario = &Rotulo(i, "txtServicoUnitario", "", 555, 2, 85, 12, 8);
  txtServicoTotal = &Rotulo(i, "txtServicoTotal", "", 650, 2, 85, 12, 8);
  for (TRLLabel* l : {txtServicoQtde, txtServicoUnitario, txtServicoTotal}) l->Alignment = TRLAlignment::taRightJustify;
}

void TfrlXDANFSeRLISSnet::CriarResumo() {
  rbConstrucao = &AddBand("rbConstrucao", TRLBandType::btSummary, 44);
  rbConstrucao->BeforePrint = Handler(&TfrlXDANFSeRLISSnet::rbConstrucaoBeforePrint);
  TRLBand& c = *rbConstrucao;
  lblConstrucao = &Rotulo(c, "lblConstrucao", "Construção Civil", 5, 2, 300, 11, 8, true);
  lblCodObra = &Rotulo(c, "lblCodObra", "Código da Obra:", 5, 15, 80, 11, 7, true);
  rllCodObra = &Rotulo(c, "rllCodObra", "", 87, 15, 250, 11, 8);
  lblCodART = &Rotulo(c, "lblCodART", "Código ART:", 380, 15, 65, 11, 7, true);
  rllCodART = &Rotulo(c, "rllCodART", "", 447, 15, 285, 11, 8);
  rllMsgTeste = &Rotulo(c, "rllMsgTeste", kMsgHomologacao, 0, 28, kLargura, 14, 10, true);
  rllMsgTeste->Alignment = TRLAlignment::taCenter;
  rllMsgTeste->Font.Color = clRed;
  rllMsgTeste->Visible = false;

  rlbISSQN = &AddBand("rlbISSQN", TRLBandType::btSummary, 92);
  rlbISSQN->BeforePrint = Handler(&TfrlXDANFSeRLISSnet::rlbISSQNBeforePrint);
  TRLBand& b = *rlbISSQN;
  Moldura(b);
  Rotulo(b, "", "Detalhamento dos Tributos", 5, 2, 400, 12, 8, true);
  const auto celula = [&](const char* cap, double left, double top, double width) {
    Rotulo(b, "", cap, left + 2, top, width - 4, 10, 6, true);
    return &Rotulo(b, "", "", left + 2, top + 10, width - 4, 12, 8);
  };
  rllAtividade = celula("Atividade do Município", 0, 16, 300);
  rllAliquota = celula("Alíquota", 300, 16, 80);
  rllItemLista = celula("Item da LC116/2003", 380, 16, 120);
  rllCodNBS = celula("Cód. NBS", 500, 16, 120);
  rllCodCNAE = celula("Cód. CNAE", 620, 16, 120);
  const char* segunda[] = {"Valor Total dos Serviços", "Desconto Incondicionado", "Deduções Base Cáculo",
                           "Base de Cáculo", "Total do ISSQN", "ISSQN Retido", "Desconto Condicionado"};
  TRLLabel** valores2[] = {&rllValorServicos, &rllDescIncondicionado, &rllValorDeducoes, &rllBaseCalc,
                           &rllValorISS, &rllISSRetido, &rllDescCondicionado};
  for (int k = 0; k < 7; ++k) *valores2[k] = celula(segunda[k], k * 105.7, 40, 105.7);
  const char* terceira[] = {"PIS", "COFINS", "INSS", "IRRF", "CSLL", "Outras Retenções", "Valor ISSQN Retido",
                            "Valor Líquido da Nota Fiscal"};
  TRLLabel** valores3[] = {&rllValorPIS,  &rllValorCOFINS,     &rllValorINSS,      &rllValorIR,
                           &rllValorCSLL, &rllOutrasRetencoes, &rllValorIssRetido, &rllValorLiquido};
  for (int k = 0; k < 8; ++k) *valores3[k] = celula(terceira[k], k * 92.5, 64, 92.5);

  rbOutrasInformacoes = &AddBand("rbOutrasInformacoes", TRLBandType::btSummary, 60);
  rbOutrasInformacoes->AutoExpand = true;
  rbOutrasInformacoes->BeforePrint = Handler(&TfrlXDANFSeRLISSnet::rbOutrasInformacoesBeforePrint);
  Moldura(*rbOutrasInformacoes);
  Rotulo(*rbOutrasInformacoes, "", "Informações Adicionais", 5, 3, 300, 11, 8, true);
  rlmDadosAdicionais = &Memo(*rbOutrasInformacoes, "rlmDadosAdicionais", 5, 16, 730, 12, 8);

  RLBand1 = &AddBand("RLBand1", TRLBandType::btSummary, 28);
  RLBand1->BeforePrint = [this](TRLBand&, bool&) { rllSite->Caption = fpDANFSe->Site(); };
  rllDataHoraImpressao = &Rotulo(*RLBand1, "rllDataHoraImpressao", "", 0, 2, 370, 11, 7);
  rllSistema = &Rotulo(*RLBand1, "rllSistema", "", 370, 2, 370, 11, 7);
  rllSistema->Alignment = TRLAlignment::taRightJustify;
  rllSite = &Rotulo(*RLBand1, "rllSite", "", 0, 14, kLargura, 11, 7);
  rllSite->Alignment = TRLAlignment::taCenter;

  rlbCanhoto = &CriarBandaCanhoto(rllPrestNomeEnt, rllTomadorNomeEnt, rllNumNF0Ent);
}

void TfrlXDANFSeRLISSnet::RLNFSeBeforePrint(TRLReport&, bool&) {
  fProvedor = &Provedor();
  fDetalhar = fProvedor->GetConfigGeral().DetalharItens;
  AjustarTituloMargens();
  rlbItens->Visible = !fDetalhar;
  rlbHeaderItensDetalhado->Visible = fDetalhar;
  subItens->Visible = fDetalhar;
}

void TfrlXDANFSeRLISSnet::rlbCabecalhoBeforePrint(TRLBand&, bool&) {
  // The city-hall lines are the report's text split at ';', not at the marker.
  CarregarLogo(*rliLogo, fpDANFSe->Logo(), nullptr, 62, 580, 4, 7);
  if (LogoExpandido())
    for (TRLLabel* l : {rlmPrefeitura1, rlmPrefeitura2, rlmPrefeitura3}) l->Visible = false;
  const std::vector<std::string> partes = foundation::DividirTextoEmArray(';', fpDANFSe->Prefeitura);
  TRLLabel* linhas[] = {rlmPrefeitura1, rlmPrefeitura2, rlmPrefeitura3};
  for (size_t k = 0; k < 3; ++k) linhas[k]->Caption = k < partes.size() ? partes[k] : "";
  rllNumNF0->Caption = fpNFSe->Numero;
}

void TfrlXDANFSeRLISSnet::rlbPrestadorBeforePrint(TRLBand&, bool&) {
  const TPrestadorConfig& p = fpDANFSe->Prestador();
  const TNFSe& n = *fpNFSe;
  std::error_code ec;
  const bool arquivo = !p.Logo.empty() && std::filesystem::is_regular_file(p.Logo, ec);
  if (arquivo) {
    CarregarLogo(*rliPrestLogo, p.Logo, nullptr, rliPrestLogo->Height, rliPrestLogo->Width, rliPrestLogo->Top,
                 rliPrestLogo->Left);
    rllPrestNome->Caption = p.RazaoSocial.substr(0, 44);
    rllPrestFantasia->Caption = p.NomeFantasia.substr(0, 50);
  } else {
    // Without a logo file the block moves into the logo's place.
    rliPrestLogo->Visible = false;
    const double x = rliPrestLogo->Left;
    rllPrestNome->Left = x;
    rllPrestFantasia->Left = x + 1;
    rllPrestEndereco->Left = x + 10;
    lblPrestCNPJ->Left = lblPrestIM->Left = rllPrestEndereco->Left;
    rllPrestCNPJ->Left = lblPrestCNPJ->Left + lblPrestCNPJ->Width + 2;
    rllPrestInscMunicipal->Left = lblPrestIM->Left + lblPrestIM->Width + 2;
    rllPrestNome->Caption = Trim(p.RazaoSocial).substr(0, 58);
    rllPrestFantasia->Caption = Trim(p.NomeFantasia).substr(0, 65);
  }
  rllPrestNomeEnt->Caption = rllPrestNome->Caption;
  rllEmissao->Caption = FormatDateTime("dd/mm/yyyy hh:nn:ss", n.DataEmissao);
  rllCompetencia->Caption = n.Competencia > 0 ? FormatDateTime("dd/mm/yyyy", n.Competencia) : "";
  rllCodVerificacao->Caption = n.CodigoVerificacao;
  rllRespRetencao->Caption = fProvedor->ResponsavelRetencaoDescricao(n.Servico.ResponsavelRetencao);
  rllPrestCNPJ->Caption = FormatarCNPJouCPF(p.CNPJ);
  rllPrestInscMunicipal->Caption = p.InscricaoMunicipal;
  rllPrestInscEstadual->Caption = p.InscricaoEstadual;
  rllPrestEndereco->SetText(EnderecoPrestador());
  rlImgQrCode->Text = n.Link;
  rlImgQrCode->Visible = !n.Link.empty();
  rllNumNF0Ent->Caption = NumeroZeros(n.Numero);
  rllTomadorNomeEnt->Caption = ResumoCanhoto();
}

void TfrlXDANFSeRLISSnet::rlbDadosNotaBeforePrint(TRLBand&, bool&) {
  const TNFSe& n = *fpNFSe;
  rllNatOperacao->Caption = fProvedor->ExigibilidadeISSDescricao(n.Servico.ExigibilidadeISS);
  rllNumeroRPS->Caption = n.IdentificacaoRps.Numero;
  rllDataRPS->Caption = FormatDateTime("dd/mm/yyyy", n.DataEmissaoRps);
  rllLocalServico->Caption = n.Servico.MunicipioPrestacaoServico;
  rllMunicipioIncidencia->Caption = n.Servico.xMunicipioIncidencia;
}

void TfrlXDANFSeRLISSnet::rlbTomadorBeforePrint(TRLBand&, bool&) {
  AplicarTomador({rllTomaNome, lbIdentificacao, rllTomaCNPJ, rllTomaInscMunicipal, rllTomaInscEstadual,
                  rllTomaComplemento, rllTomaMunicipio, rllTomaUF, rllTomaTelefone, rllTomaEmail});
  rllTomaEndereco->Caption = EnderecoTomador();
  rllTomaCEP->Caption = FormatarCEP(fpNFSe->Tomador.Endereco.CEP);
}

void TfrlXDANFSeRLISSnet::rlbItensBeforePrint(TRLBand&, bool&) { rlmDescricao->SetText(fpNFSe->Servico.Discriminacao); }

void TfrlXDANFSeRLISSnet::rlbItensServicoBeforePrint(TRLBand&, bool&) {
  TItemServicoCollectionItem& i = *fpNFSe->Servico.ItemServico[fItem];
  if (i.ValorTotal == 0) i.ValorTotal = i.Quantidade * i.ValorUnitario;
  txtServicoQtde->Caption = FormatoB(i.Quantidade);
  rlmServicoDescricao->SetText(i.Descricao);
  txtServicoUnitario->Caption = FormatoB(i.ValorUnitario);
  txtServicoTotal->Caption = FormatoB(i.ValorTotal);
}

void TfrlXDANFSeRLISSnet::rbConstrucaoBeforePrint(TRLBand&, bool& PrintIt) {
  AplicarMarca(*rllMsgTeste);
  const bool obra = AplicarConstrucao(*rllCodObra, *rllCodART, {lblConstrucao, lblCodObra, lblCodART});
  PrintIt = obra || rllMsgTeste->Visible;
}

void TfrlXDANFSeRLISSnet::rlbISSQNBeforePrint(TRLBand&, bool&) {
  const TNFSe& n = *fpNFSe;
  const TValores& v = n.Servico.Valores;
  rllAtividade->Caption = n.DescricaoCodigoTributacaoMunicipio;
  rllAliquota->Caption = fpDANFSe->FormatarAliquota(v.Aliquota);
  rllItemLista->Caption = n.Servico.ItemListaServico;
  rllCodNBS->Caption = n.Servico.CodigoNBS;
  rllCodCNAE->Caption = n.Servico.CodigoCnae;
  rllValorServicos->Caption = FormatoC(v.ValorServicos);
  rllDescIncondicionado->Caption = FormatoC(v.DescontoIncondicionado);
  rllValorDeducoes->Caption = FormatoC(v.ValorDeducoes);
  rllBaseCalc->Caption = FormatoC(v.BaseCalculo);
  rllValorISS->Caption = FormatoC(v.ValorIss);
  rllISSRetido->Caption = fProvedor->IssRetidoDescricao(v.IssRetido);
  rllDescCondicionado->Caption = FormatoC(v.DescontoCondicionado);
  rllValorPIS->Caption = FormatoC(v.ValorPis);
  rllValorCOFINS->Caption = FormatoC(v.ValorCofins);
  rllValorINSS->Caption = FormatoC(v.ValorInss);
  rllValorIR->Caption = FormatoC(v.ValorIr);
  rllValorCSLL->Caption = FormatoC(v.ValorCsll);
  rllOutrasRetencoes->Caption = FormatoC(v.OutrasRetencoes);
  rllValorIssRetido->Caption = FormatoC(v.ValorIssRetido);
  rllValorLiquido->Caption = FormatoC(v.ValorLiquidoNfse);
}

void TfrlXDANFSeRLISSnet::rbOutrasInformacoesBeforePrint(TRLBand&, bool&) {
  rlmDadosAdicionais->SetText(OutrasInformacoes({}));
  AplicarRodapeImpressao(*rllDataHoraImpressao, *rllSistema);
  rlbCanhoto->Visible = fpDANFSe->ImprimeCanhoto;
}

}  // namespace vero::documents::nfse::danfse
