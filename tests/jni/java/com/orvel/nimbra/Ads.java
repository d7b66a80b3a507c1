package com.orvel.nimbra;

/** Stand-in: rewarded adverts load and reward, interstitials never fill, banners load. */
public final class Ads {
    public void loadBannerAd() {
        Nimbra.send("OnAdLoaded", "Banner");
    }

    public void showBannerAd() {
        Nimbra.send("OnAdShowed", "Banner");
    }

    public void hideBannerAd() {}

    public void loadInterstitialAd() {
        Nimbra.send("OnAdFailedToLoad", "Interstitial");
    }

    public void showInterstitialAd() {
        Nimbra.send("OnAdFailedToShow", "Interstitial");
    }

    public void loadRewardedAd() {
        Nimbra.send("OnAdLoaded", "Rewarded");
    }

    public void showRewardedAd() {
        Nimbra.send("OnAdShowed", "Rewarded");
        Nimbra.send("OnAdRewarded", "Rewarded");
        Nimbra.send("OnAdClosed", "Rewarded");
    }
}
